// The SQLite file behind the key-value store, which owns it. While it is open no other process can use the file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

using StoredValues = std::map<std::string, std::string, std::less<>>;

class StoreError final : public std::runtime_error {
public:
    enum class Cause { InUse, Damaged, Other };

    StoreError(Cause errorCause, const std::string& message) : std::runtime_error(message), cause(errorCause) {}

    Cause cause;
};

// Every operation throws a `StoreError` when it fails.
class StoreFile final {
public:
    // Opens the file, or makes it, and reads it into `values`.
    StoreFile(const std::filesystem::path& file, StoredValues& values);

    // All of them or none.
    void Write(const StoredValues& values);

    // Renames the file and its journal to a name that is not taken, which it returns.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int Check(int code) const;
    void Execute(const char* sql) const;
    Statement Prepare(const char* sql) const;
    void CheckIntegrity() const;
    StoredValues ReadAll() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    Statement _upsert;
};

} // namespace Engine
