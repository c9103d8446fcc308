#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace fs {

// Why the file system would not do what was asked, where the program itself decided or where the
// system's own error number says too little; each is said in words by Failure::reason().
enum class Refusal
{
    None,
    Hidden,
    SystemFile,
    SpecialFile,
    HiddenAttribute,
    SystemAttribute,
    ReadOnlyAttribute,
    ReadOnly,
    Immutable,
    AppendOnly,
    IsFolder,
    FolderNotWritable,
    FolderImmutable,
    ReadOnlyFileSystem,
    NoLongerAtPath,
    NotAName,
    NoFolderNamed,
    NoFolderLoaded,
    HoldsHiddenFiles,
    MountPoint,
    LinkOfAnotherUser,
    OwnersOnlyFolder,
    ChangedBeforeDelete,
    ReplacedAtDelete,
    ReplacedAtRemoval,
    OutOfMemory,
};

// Why one operation failed: what was attempted and why, as a refusal of our own, an errno value,
// or a message of our own where neither fits.
struct Failure
{
    QString operation;
    int error = 0;
    QString message;
    Refusal refusal = Refusal::None;

    // The reason in words, in the program's own style ("the file is read-only").
    QString reason() const;
    QString describe() const { return operation + QStringLiteral(": ") + reason(); }
    // The reason lies with the folder or its file system, not with the one file: no file of that
    // folder could be deleted.
    bool concernsFolder() const;
};

// The outcome of one statement: success, or the failure that ended it.
class [[nodiscard]] Status
{
public:
    Status() = default;
    Status(Failure failure) : m_failure(std::move(failure)) {}

    static Status fromErrno(const QString &operation, int error) { return Failure{operation, error, {}}; }
    static Status fail(const QString &operation, const QString &message) { return Failure{operation, 0, message}; }
    static Status refuse(const QString &operation, Refusal refusal) { return Failure{operation, 0, {}, refusal}; }

    bool ok() const { return !m_failure; }
    explicit operator bool() const { return ok(); }
    const Failure &failure() const { return *m_failure; }

private:
    std::optional<Failure> m_failure;
};

// A value, or the failure that kept it from being made.
template <class T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_status(std::move(failure)) {}
    Result(Status status) : m_status(std::move(status)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const Status &status() const { return m_status; }

private:
    std::optional<T> m_value;
    Status m_status;
};

} // namespace fs
