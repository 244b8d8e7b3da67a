#pragma once
// The error classes of the program, each carrying its French message (UTF-8) in what().
//
//   Exception
//   ├── EConvertError            a text that is not a real number
//   └── EExternal
//       └── EMathError
//           ├── EInvalidOp       a bit pattern that cannot be formatted
//           └── EOverflow        a value too large for the type
#include <exception>
#include <string>

namespace core {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class EConvertError : public Exception {
    using Exception::Exception;
};

class EExternal : public Exception {
    using Exception::Exception;
};

class EMathError : public EExternal {
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Opération en virgule flottante incorrecte") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Débordement en virgule flottante") {}
};

}  // namespace core
