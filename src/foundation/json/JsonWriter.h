// Writes plain records as JSON: fields in the order given, no whitespace, enumerations as their numbers. A record takes
// part through a method `void Write(JsonWriter&) const`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Games::Scripts {

class JsonWriter final {
public:
    template <class Record>
    static std::string ToText(const Record& record)
    {
        JsonWriter writer;
        writer.Append(record);
        return std::move(writer._text);
    }

    // The same JSON, laid out over several lines.
    static std::string Indented(std::string_view json);

    template <class T>
    void Write(std::string_view name, const T& value)
    {
        Separate();
        Append(std::string(name));
        _text += ':';
        Append(value);
    }

private:
    void Separate();
    void Append(int value);
    void Append(bool value);
    void Append(const std::string& value);

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Append(Enum value)
    {
        Append(static_cast<int>(value));
    }

    template <class Record>
        requires requires(const Record record, JsonWriter& writer) { record.Write(writer); }
    void Append(const Record& record)
    {
        _text += '{';
        record.Write(*this);
        _text += '}';
    }

    template <class T>
    void Append(const std::vector<T>& list)
    {
        _text += '[';
        for (const T& item : list) {
            Separate();
            Append(item);
        }
        _text += ']';
    }

    std::string _text;
};

} // namespace Games::Scripts
