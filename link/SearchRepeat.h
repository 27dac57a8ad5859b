#pragma once

#include <QObject>
#include <QTimer>

class CdcTransport;

// Sends a serial panel its search packet, and again while no answer comes. A program
// killed while writing a frame can leave a panel inside that packet: it takes the next
// bytes it gets, the next program's search packet among them, for the rest of it, and
// answers nothing. So when the search is not answered within kQuietMs, the search goes
// again behind kPieceBytes zero bytes, piece after piece as fast as the port writes
// them, until the panel answers or kMostFillBytes of zeros have gone: the zeros complete
// the packet the panel waits in (a broken frame to it) and a panel between packets skips
// them as bytes outside a packet, up to the search's 5A A5. A panel that answers at once
// gets one search packet and nothing else. GUI thread, like the port it writes to.
class SearchRepeat : public QObject
{
    Q_OBJECT
public:
    static constexpr int kQuietMs = 5000;
    static constexpr int kPieceBytes = 4096;
    // Above the largest frame packet of any panel the program drives: TurboJPEG's bound for
    // a 1920 x 480 picture at 4:4:4 is 5.5 MB.
    static constexpr qint64 kMostFillBytes = 8 * 1024 * 1024;

    explicit SearchRepeat(CdcTransport* port);

    // The port has just opened: sends the search packet and waits for the answer.
    void begin();
    // The panel answered: nothing more is sent.
    void answered();
    // The port closes: nothing more is sent.
    void end();
    // Zero bytes sent since begin().
    qint64 fillBytes() const { return mFillBytes; }

private:
    void startFilling();
    void sendPiece();

    CdcTransport* mPort;
    QTimer mQuiet;
    bool mFilling = false;
    qint64 mFillBytes = 0;
};
