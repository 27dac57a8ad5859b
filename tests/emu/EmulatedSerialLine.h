#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <thread>

// The device end of an emulated serial cable: a pty whose slave side the program opens as
// a serial port, listed as an emulated port ("<name>.port" in the ports folder) while it
// is plugged in. One reader thread hands every read to the owner. Unplugging removes the
// port file and closes the master, so the program sees its port fail.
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

    explicit EmulatedSerialLine(Port port);
    ~EmulatedSerialLine();
    EmulatedSerialLine(const EmulatedSerialLine&) = delete;
    EmulatedSerialLine& operator=(const EmulatedSerialLine&) = delete;

    // Opens the pty (slave side raw), registers the port and starts the reader. False with
    // error() set when any step fails.
    bool start(ReadHandler onRead, IdleHandler onIdle = {}, int idleMs = -1);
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
    bool makeDeviceLink(const QString& ptyPath);
    void removeDeviceLink();
    bool writePortFile();
    void removePortFile();
    void run(const ReadHandler& onRead, const IdleHandler& onIdle, int idleMs);

    Port mPort;
    QString mDevicePath;
    QString mPortFile;
    QString mError;
    int mMasterFd = -1;
    int mSlaveFd = -1;   // kept open so the master sees no hang-up before the program opens
    int mWakeFds[2] = {-1, -1};
    std::thread mThread;
};
