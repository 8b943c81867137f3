#pragma once
// Handing a prepared mail to the desktop's mail program with xdg-email (subject, body,
// attachments, recipient, all as separate arguments; no shell). When xdg-email is missing or
// fails, the mail is written as an .eml file with its attachments and opened with the desktop's
// program for it.

#include <QString>
#include <QStringList>
#include <functional>

namespace print {

struct MailMessage {
    QString from;
    QString to;
    QString subject;
    QString body;
    QStringList attachments;
};

QStringList xdgEmailArguments(const MailMessage& message);
// A MIME message: text part and base64 attachments.
QByteArray emlMessage(const MailMessage& message);

enum class MailOutcome { HandedOver, WroteEml, Failed };
struct MailResult {
    MailOutcome outcome = MailOutcome::Failed;
    QString emlFile; // WroteEml: the file written
};

// Runs xdg-email; otherwise writes `emlPath` and asks `open` to show it.
MailResult handOverMail(const MailMessage& message, const QString& emlPath,
                        const std::function<bool(const QString& path)>& open);

} // namespace print
