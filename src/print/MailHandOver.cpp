/*
 * Hands a mail to the desktop. handOverMail first runs xdg-email with xdgEmailArguments. When
 * xdg-email is not found, fails, or does not end within a minute, it writes emlMessage's output
 * atomically to the given path and passes that path to the caller's open. emlMessage builds a
 * multipart MIME message with the body and each readable attachment base64-encoded in 76-character
 * lines, and header texts that are not plain ASCII become UTF-8 encoded words.
 */
#include "print/MailHandOver.h"

#include "imaging/AtomicFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

namespace print {
namespace {

QByteArray encodedHeader(const QString& text)
{
    // Only character codes 32 to 127 pass unchanged; a single control or non-ASCII character turns
    // the whole text into one base64 encoded word, so "Bilder" stays as it is while "Größe" is
    // encoded.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128 && c.unicode() >= 32;
    if (ascii)
        return text.toUtf8();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray wrapped(const QByteArray& base64)
{
    QByteArray out;
    // Lines of at most 76 characters, each ended by CRLF, as MIME requires for base64 bodies.
    for (qsizetype i = 0; i < base64.size(); i += 76)
        out += base64.mid(i, 76) + "\r\n";
    return out;
}

} // namespace

QStringList xdgEmailArguments(const MailMessage& m)
{
    // Each value is its own argument, so text with spaces or quotes reaches xdg-email unsplit; the
    // recipient comes last, after all options.
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), m.subject, QStringLiteral("--body"), m.body};
    for (const QString& file : m.attachments)
        args << QStringLiteral("--attach") << file;
    args << m.to;
    return args;
}

QByteArray emlMessage(const MailMessage& m)
{
    // A new UUID for each message gives every message its own boundary.
    const QByteArray boundary = "korvani-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray out;
    out += "From: " + encodedHeader(m.from) + "\r\n";
    out += "To: " + encodedHeader(m.to) + "\r\n";
    out += "Subject: " + encodedHeader(m.subject) + "\r\n";
    out += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    // X-Unsent: 1 marks the message as not yet sent.
    out += "X-Unsent: 1\r\nMIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += wrapped(m.body.toUtf8().toBase64());
    const QMimeDatabase types;
    for (const QString& path : m.attachments) {
        QFile file(path);
        // An attachment that cannot be opened is left out without notice.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = encodedHeader(QFileInfo(path).fileName());
        out += "--" + boundary + "\r\nContent-Type: " + types.mimeTypeForFile(path).name().toUtf8()
             + "; name=\"" + name + "\"\r\nContent-Transfer-Encoding: base64\r\n"
             + "Content-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n";
        out += wrapped(file.readAll().toBase64());
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

MailResult handOverMail(const MailMessage& message, const QString& emlPath,
                        const std::function<bool(const QString&)>& open)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!program.isEmpty()) {
        QProcess process;
        process.start(program, xdgEmailArguments(message));
        // Only a normal exit with code 0 within 60 seconds counts as handed over; anything else
        // falls through to the .eml file.
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return {MailOutcome::HandedOver, {}};
        // A process still running after the timeout is killed before the fallback runs.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
        }
    }
    QString reason;
    // When the file cannot be written, the result is Failed with no file name.
    if (!imaging::replaceFileAtomically(emlPath, emlMessage(message), &reason))
        return {MailOutcome::Failed, {}};
    // The outcome is WroteEml whatever open returns.
    if (open)
        open(emlPath);
    return {MailOutcome::WroteEml, emlPath};
}

} // namespace print
