#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <thread>

// The device end of an emulated serial cable: a pty whose slave side the program opens as
// a serial port, listed as an emulated port ("<name>.port" in the ports folder) while it
// is plugged in. One reader thread hands every read to the owner. Unplugging removes the
// port file and closes the master, so the program sees its port fail.
//
// Like a USB serial device, the line sees its line state drop when the program's last
// descriptor of the port closes (an orderly close, or a killed program's descriptors
// closed by the kernel): the owner hears of it after every byte written before it. The
// kernel forgets a real port's exclusive mode at that last close; a pty keeps it while
// any descriptor of it stays open (ours does), so the line clears it then, or a program
// killed while it held the port could never open it again.
//
// The program opens the line through a link of its own (a name no other line ever had),
// not through the pty's /dev/pts/N: pty numbers are reused at once by other processes on
// the machine, and a program that still tries an old path, or the serial port's lock file
// named after it, must never reach another line.
class EmulatedSerialLine
{
public:
    struct Port
    {
        QString name;       // port name, no slash
        QString portsDir;   // empty: TREVKA_EMULATED_PORTS, if set; else the port is not listed
        quint16 vendorId = 0;
        quint16 productId = 0;
    };

    // Called on the reader thread with the bytes of one read.
    using ReadHandler = std::function<void(const QByteArray&)>;
    // Called on the reader thread when the line stayed quiet for the idle time.
    using IdleHandler = std::function<void()>;
    // Called on the reader thread when the program's last descriptor of the port closed.
    using LineDropHandler = std::function<void()>;

    explicit EmulatedSerialLine(Port port);
    ~EmulatedSerialLine();
    EmulatedSerialLine(const EmulatedSerialLine&) = delete;
    EmulatedSerialLine& operator=(const EmulatedSerialLine&) = delete;

    // Opens the pty (slave side raw), registers the port and starts the reader. False with
    // error() set when any step fails.
    bool start(ReadHandler onRead, IdleHandler onIdle = {}, int idleMs = -1);
    // Set before start().
    void setLineDropHandler(LineDropHandler onLineDrop) { mOnLineDrop = std::move(onLineDrop); }
    // A device that reads more slowly than the program writes: at most chunkBytes a read,
    // then a pause of pauseMs. 0 and 0 (the default): as fast as it can. Any thread, any time.
    void setReadPace(int chunkBytes, int pauseMs);
    // A device that has stopped reading (held) or reads again. Any thread, any time.
    void setReadingHeld(bool held);
    // The program can write no more until the device reads: the line's buffer is full.
    bool lineFull() const;
    // Pulls the cable; safe to call more than once.
    void unplug();
    // Writes to the program's side; from the reader thread's handlers or any one thread.
    bool write(const QByteArray& bytes);

    // The port's entry alone, the pty staying open: the listing loses the port without any
    // I/O error on it, and lists it again under the same name after restorePort().
    void withdrawPort();
    bool restorePort();

    // What the program opens: the line's own link to its pty.
    QString devicePath() const { return mDevicePath; }
    // The port file this line writes; empty when the port is not listed.
    QString portFile() const;
    QString error() const { return mError; }

private:
    bool openPty();
    bool watchLineState(const QString& ptyPath);
    bool makeDeviceLink(const QString& ptyPath);
    void removeDeviceLink();
    bool writePortFile();
    void removePortFile();
    void run(const ReadHandler& onRead, const IdleHandler& onIdle, int idleMs);
    // Reads why the reader was woken; false when it is to stop.
    bool takeWakeUp();
    void wakeReader(char reason);
    // One read, as the pace allows; false when the line is gone.
    bool readOnce(QByteArray& chunk, const ReadHandler& onRead);
    // Waits out the pace's pause; false when unplug() woke it.
    bool pause();
    // Reads every byte the program's side holds, the pace aside.
    void readAll(QByteArray& chunk, const ReadHandler& onRead);
    void takeLineEvents(QByteArray& chunk, const ReadHandler& onRead);
    void dropLine(QByteArray& chunk, const ReadHandler& onRead);

    static constexpr char kStopReason = 's';
    static constexpr char kPaceReason = 'p';

    Port mPort;
    QString mDevicePath;
    QString mPortFile;
    QString mError;
    int mMasterFd = -1;
    int mSlaveFd = -1;   // kept open so the master sees no hang-up before the program opens
    int mWakeFds[2] = {-1, -1};
    // Open and close events of the pty's slave side: every descriptor but our own one,
    // which is opened before the watch starts and closed after the reader has ended.
    int mNotifyFd = -1;
    int mProgramDescriptors = 0; // reader thread
    LineDropHandler mOnLineDrop;
    std::atomic<int> mPaceChunkBytes{0};
    std::atomic<int> mPacePauseMs{0};
    std::atomic<bool> mReadingHeld{false};
    std::thread mThread;
};
