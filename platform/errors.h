#pragma once
// The error types of the program. Every failure that a handler may catch is one of these;
// the text is what the default error report shows.
#include <QString>
#include <exception>
#include <string>

namespace qv {

class Error : public std::exception {
public:
    explicit Error(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// A failed operation on a file (the record archive, the export file).
class InOutError : public Error {
public:
    using Error::Error;
};

// A text that does not convert (a hexadecimal pair, a date).
class ConvertError : public Error {
public:
    using Error::Error;
};

// A settings file that cannot be read or written back.
class SettingsError : public Error {
public:
    using Error::Error;
};

} // namespace qv
