<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>설정:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>자동 실행:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>최소화:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>단위:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>언어:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>밝기:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>장치 버전</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>펌웨어 업그레이드</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>로고 업그레이드</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>정보:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>확장 화면 모드:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>영어</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>중국어(간체)</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>중국어(번체)</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>아랍어</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>스페인어</translation>
        </message>
        <message>
            <source>German</source>
            <translation>독일어</translation>
        </message>
        <message>
            <source>French</source>
            <translation>프랑스어</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>이탈리아어</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>포르투갈어</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>폴란드어</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>터키어</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>일본어</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>한국어</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>러시아어</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>update</source>
            <translation>업데이트</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>설정:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>자동 실행:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>최소화:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>단위:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>언어:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>밝기:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>장치 버전</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>펌웨어 업그레이드</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>로고 업그레이드</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>정보:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>확장 화면 모드:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>영어</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>중국어(간체)</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>중국어(번체)</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>아랍어</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>스페인어</translation>
        </message>
        <message>
            <source>German</source>
            <translation>독일어</translation>
        </message>
        <message>
            <source>French</source>
            <translation>프랑스어</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>이탈리아어</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>포르투갈어</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>폴란드어</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>터키어</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>일본어</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>한국어</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>러시아어</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>정보</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>이전 버전은 지원되지 않습니다</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>크기가 맞지 않습니다.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>지원되지 않는 장치입니다.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>업그레이드에 성공했습니다.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>업그레이드에 실패했습니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>앱이 이미 실행 중입니다.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>테마 이름이 비어 있습니다</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>테마 이름이 올바르지 않습니다</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>저장하지 못했습니다</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>저장 완료</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>테마 이름이 이미 있습니다</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>가져온 테마가 이미 있습니다</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>가져오지 못했습니다</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>자동 실행을 켜지 못했습니다: 두 방법 모두 실패했습니다</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>예약된 작업을 만들지 못했습니다</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>시작 폴더 경로를 가져오지 못했습니다</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>시작 폴더를 만들지 못했습니다: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>시작 폴더에 바로 가기를 만들지 못했습니다</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>바로 가기를 삭제하지 못했습니다; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>시작 폴더를 찾을 수 없습니다; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>예약된 작업을 삭제하지 못했습니다</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>자동 실행을 완전히 끄지 못했습니다: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>종료</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>종료</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>각도:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>테마 이름:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>다른 이름으로 저장:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>가로 테마</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>세로 테마</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>가져오기:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>내보내기:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>오류</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>%1 파일을 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>%1 파일을 읽을 수 없습니다</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>정보</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>테마 이름이 이미 있습니다. 덮어쓸까요?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>테마 폴더(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>앞으로</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>뒤로</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>이름:</translation>
        </message>
        <message>
            <source>x:</source>
            <translation>x:</translation>
        </message>
        <message>
            <source>y:</source>
            <translation>y:</translation>
        </message>
        <message>
            <source>w:</source>
            <translation>너비:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>높이:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>색</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>비디오 편집</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>렌더링 중...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>렌더링 실패</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>비디오 편집</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>렌더링 중...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>렌더링 실패</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>CPU 클럭</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>CPU 온도</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 사용률</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>GPU 클럭</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>GPU 온도</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 사용률</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>정보(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>원호 표시</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>항목 선택:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>크기:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>선 두께:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>배경색:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>전경색:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>그라데이션 색:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>최댓값:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>투명</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>둥근 끝</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 온도</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 주파수</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 사용률</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 전력</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 팬</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 전압</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 이름</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 온도</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 주파수</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 사용률</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>할당된 GPU 메모리</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>사용 가능한 GPU 메모리</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU 메모리 클럭</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU 메모리 사용률</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 전력</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 팬</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 전압</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 이름</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>메모리 사용률</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>사용 중인 메모리</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>사용 가능한 메모리</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>전체 메모리</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>메모리 이름</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>케이스 팬</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>펌프 팬</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>시스템 팬</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>다운로드 속도</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>업로드 속도</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>음량</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>디스크 전체</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>디스크 사용량</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>디스크 여유 공간</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>디스크 부하</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>디스크 온도</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>disparcbox</name>
        <message>
            <source>Arc Display</source>
            <translation>원호 표시</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>항목 선택:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>크기:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>선 두께:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>배경색:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>전경색:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>그라데이션 색:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>최댓값:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>투명</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>둥근 끝</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 온도</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 주파수</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 사용률</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 전력</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 팬</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 전압</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 이름</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 온도</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 주파수</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 사용률</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>할당된 GPU 메모리</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>사용 가능한 GPU 메모리</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU 메모리 클럭</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU 메모리 사용률</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 전력</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 팬</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 전압</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 이름</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>메모리 사용률</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>사용 중인 메모리</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>사용 가능한 메모리</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>전체 메모리</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>메모리 이름</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>케이스 팬</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>펌프 팬</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>시스템 팬</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>다운로드 속도</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>업로드 속도</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>음량</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>디스크 전체</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>디스크 사용량</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>디스크 여유 공간</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>디스크 부하</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>디스크 온도</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>시스템 정보</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>사용자 지정 이름:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>항목 이름 입력</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>이름 표시:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>항목 선택:</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>색상 설정</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>색상 조절</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>호흡 모드</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>그라데이션</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>무지개 모드</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>온도 연동</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>부하 연동</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>CPU 모니터</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>GPU 모니터</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>기능 선택</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>X 각도:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Y 각도:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Z 각도:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>소스:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>색:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>매개변수 설정</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>항목 이름</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>값</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>비고</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>매개변수 설정</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>화면 캡처</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>프레임 표시</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>이 데스크톱에서는 화면 캡처를 사용할 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>화면 캡처</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>프레임 표시</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>배경 표시</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>배경 편집</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>유형:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>색</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>그림</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>비디오</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>화면 캡처</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>색:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>경로:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>선택</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>스크린샷이 완료되었습니다. 저장하시겠습니까?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>예</translation>
        </message>
        <message>
            <source>No</source>
            <translation>아니요</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>이미지 열기</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>그림 파일 (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>비디오 파일 (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>경고</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>지원되지 않는 화면 크기입니다</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>이 데스크톱에서는 화면 캡처를 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>스크린샷을 저장할 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>배경 표시</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>배경 편집</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>유형:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>색</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>그림</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>비디오</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>화면 캡처</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>색:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>경로:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>선택</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>스크린샷이 완료되었습니다. 저장하시겠습니까?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>예</translation>
        </message>
        <message>
            <source>No</source>
            <translation>아니요</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>아이콘 표시</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>경로:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>이미지 열기</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>그림/비디오 파일 (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>아이콘 표시</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>경로:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>막대 표시</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>항목 선택:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>길이:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>높이:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>배경색:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>전경색:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>그라데이션 색:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>테두리 색:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>최댓값:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>방향:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>투명</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 온도</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 주파수</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 사용률</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 전력</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 팬</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 전압</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 이름</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 온도</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 주파수</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 사용률</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>할당된 GPU 메모리</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>사용 가능한 GPU 메모리</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU 메모리 클럭</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU 메모리 사용률</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 전력</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 팬</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 전압</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 이름</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>메모리 사용률</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>사용 중인 메모리</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>사용 가능한 메모리</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>전체 메모리</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>메모리 이름</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>케이스 팬</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>펌프 팬</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>시스템 팬</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>다운로드 속도</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>업로드 속도</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>음량</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>디스크 전체</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>디스크 사용량</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>디스크 여유 공간</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>디스크 부하</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>디스크 온도</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>dispbarbox</name>
        <message>
            <source>Bar Display</source>
            <translation>막대 표시</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>항목 선택:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>길이:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>높이:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>배경색:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>전경색:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>그라데이션 색:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>테두리 색:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>최댓값:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>방향:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>투명</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>날짜 표시</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>날짜 유형:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>날짜 표시</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>날짜 유형:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>사용자 지정 텍스트</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>텍스트 편집</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>입력 내용:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>내용 입력</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>효과:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>기본</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>왼쪽</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>오른쪽</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>위</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>아래</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>깜박임</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>사용자 지정 텍스트</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>텍스트 편집</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>입력 내용:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>내용 입력</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>효과:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>기본</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>왼쪽</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>오른쪽</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>위</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>아래</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>깜박임</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>시스템 정보</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>사용자 지정 이름:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>항목 이름 입력</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>이름 표시:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>불투명도:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>항목 선택:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 온도</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 주파수</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 사용률</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 전력</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 팬</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 전압</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 이름</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 온도</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 주파수</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 사용률</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>할당된 GPU 메모리</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>사용 가능한 GPU 메모리</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU 메모리 클럭</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU 메모리 사용률</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 전력</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 팬</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 전압</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 이름</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>메모리 사용률</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>사용 중인 메모리</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>사용 가능한 메모리</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>전체 메모리</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>메모리 이름</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>케이스 팬</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>펌프 팬</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>시스템 팬</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>다운로드 속도</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>업로드 속도</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>음량</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>디스크 전체</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>디스크 사용량</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>디스크 여유 공간</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>디스크 부하</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>디스크 온도</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>DispAnalogClockWidget</name>
        <message>
            <source>Background:</source>
            <translation>배경:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>배경 이미지</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>이미지 (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>시침</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>시침 이미지</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>분침</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>분침 이미지</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>초침</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>초침 이미지</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>이미지 (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>회전축:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>이미지 열기</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>이미지/동영상 파일 (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>경로:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>열기...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>속도(fps):</translation>
        </message>
    </context>
</TS>
