#pragma once

// A stand-in "ffmpeg" put first on PATH for as long as the object lives: a shell script
// with the given body, which finds its output file (the last argument) in $last and may
// record its arguments, one per line, with: printf '%s\n' "$@" > "$STANDIN_ARGS".
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

class StandInProgram
{
public:
    explicit StandInProgram(const QByteArray& body)
        : m_oldPath(qgetenv("PATH"))
    {
        const QByteArray script = "#!/bin/sh\nSTANDIN_ARGS='" + argumentsFile().toUtf8()
                                  + "'\nfor last; do :; done\n" + body + "\n";
        QFile file(m_folder.filePath(QStringLiteral("ffmpeg")));
        m_ready = m_folder.isValid() && file.open(QIODevice::WriteOnly) && file.write(script) == script.size();
        file.close();
        m_ready = m_ready
                  && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_oldPath);
    }
    ~StandInProgram() { qputenv("PATH", m_oldPath); }
    StandInProgram(const StandInProgram&) = delete;
    StandInProgram& operator=(const StandInProgram&) = delete;

    bool isReady() const { return m_ready; }
    QString argumentsFile() const { return m_folder.filePath(QStringLiteral("arguments")); }
    QStringList recordedArguments() const
    {
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_oldPath;
    bool m_ready = false;
};
