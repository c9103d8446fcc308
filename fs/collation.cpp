#include "fs/collation.h"

#include "fs/listing.h"

#include <QChar>
#include <QString>

#include <unicode/ucol.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <string>

namespace fs {

namespace {

bool isPrintableAscii(QByteArrayView name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

char byte(char32_t bits)
{
    return static_cast<char>(static_cast<unsigned char>(bits));
}

// One value in UTF-8's form: the byte order of the forms is the order of the values.
void pushValue(char32_t value, SortKey &key)
{
    if (value < 0x80) {
        key.append(byte(value));
    } else if (value < 0x800) {
        key.append(byte(0xc0 | (value >> 6)));
        key.append(byte(0x80 | (value & 0x3f)));
    } else if (value < 0x10000) {
        key.append(byte(0xe0 | (value >> 12)));
        key.append(byte(0x80 | ((value >> 6) & 0x3f)));
        key.append(byte(0x80 | (value & 0x3f)));
    } else {
        key.append(byte(0xf0 | (value >> 18)));
        key.append(byte(0x80 | ((value >> 12) & 0x3f)));
        key.append(byte(0x80 | ((value >> 6) & 0x3f)));
        key.append(byte(0x80 | (value & 0x3f)));
    }
}

// The key in the C locale: the shown text's values folded to one case, as Qt's case-insensitive
// comparison folds each UTF-16 unit (a low surrogate together with the high one before it), with
// each run of the digits 0-9 by its number. A run is written as '0', its length without leading
// zeros, then those digits: against any other value it compares as a digit does, and against
// another run the shorter number comes first. Leading zeros are dropped, so "01" and "1" tie.
class CKey
{
public:
    explicit CKey(SortKey &key) : m_key(key) {}
    ~CKey() { endRun(); }
    CKey(const CKey &) = delete;
    CKey &operator=(const CKey &) = delete;

    void add(char32_t value)
    {
        if (value >= '0' && value <= '9') {
            if (value != '0' || !m_digits.isEmpty())
                m_digits.append(static_cast<char>(value));
            m_inRun = true;
            return;
        }
        endRun();
        pushValue(QChar::toCaseFolded(value), m_key);
    }

private:
    void endRun()
    {
        if (!m_inRun)
            return;
        m_key.append('0');
        const qsizetype length = m_digits.size();
        if (length < 0xff) {
            m_key.append(byte(char32_t(length)));
        } else {
            m_key.append(byte(0xff));
            m_key.append(byte(char32_t(length >> 8)));
            m_key.append(byte(char32_t(length)));
        }
        m_key.append(m_digits.constData(), m_digits.size());
        m_digits.clear();
        m_inRun = false;
    }

    SortKey &m_key;
    QVarLengthArray<char, 64> m_digits;
    bool m_inRun = false;
};

void makeCKey(QByteArrayView name, SortKey &key)
{
    CKey cKey(key);
    if (isPrintableAscii(name)) {
        for (const char c : name)
            cKey.add(static_cast<char32_t>(c));
        return;
    }
    const QString text = displayName(name.toByteArray());
    char32_t last = 0;
    for (const QChar unit : text) {
        const char16_t u = unit.unicode();
        char32_t value = u;
        if (QChar::isLowSurrogate(u) && QChar::isHighSurrogate(last))
            value = QChar::surrogateToUcs4(static_cast<char16_t>(last), u);
        last = u;
        cKey.add(value);
    }
}

// The collator of the locale this thread last made a key in, opened again when the locale's
// collation changes. ICU's collators are not to be shared between threads while in use.
class Collator
{
public:
    Collator() = default;
    ~Collator() { close(); }
    Collator(const Collator &) = delete;
    Collator &operator=(const Collator &) = delete;

    // The collator for the process's LC_COLLATE now; none in the C and POSIX locales.
    UCollator *current()
    {
        const char *locale = std::setlocale(LC_COLLATE, nullptr);
        if (!locale)
            locale = "C";
        if (m_opened && m_locale == locale)
            return m_collator;
        close();
        m_locale = locale;
        m_opened = true;
        // "de_DE.UTF-8" and "sv_SE.utf8@euro" name the collations "de_DE" and "sv_SE".
        const std::string language = m_locale.substr(0, m_locale.find_first_of(".@"));
        if (language.empty() || language == "C" || language == "POSIX")
            return nullptr;
        UErrorCode error = U_ZERO_ERROR;
        UCollator *collator = ucol_open(language.c_str(), &error);
        ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_ON, &error);
        ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &error); // accents count, case does not
        if (U_FAILURE(error)) {
            ucol_close(collator);
            return nullptr;
        }
        m_collator = collator;
        return m_collator;
    }

private:
    void close()
    {
        if (m_collator)
            ucol_close(m_collator);
        m_collator = nullptr;
    }

    std::string m_locale;
    bool m_opened = false;
    UCollator *m_collator = nullptr;
};

bool makeCollatorKey(UCollator *collator, QByteArrayView name, SortKey &key)
{
    QVarLengthArray<UChar, 256> text;
    if (isPrintableAscii(name)) {
        text.reserve(name.size());
        for (const char c : name)
            text.append(static_cast<UChar>(c));
    } else {
        const QString shown = displayName(name.toByteArray());
        text.append(reinterpret_cast<const UChar *>(shown.utf16()), shown.size());
    }
    const auto getKey = [&] {
        return ucol_getSortKey(collator, text.constData(), static_cast<int32_t>(text.size()),
                               reinterpret_cast<uint8_t *>(key.data()), static_cast<int32_t>(key.size()));
    };
    key.resize(std::max<qsizetype>(key.capacity(), 3 * name.size() + 1));
    int32_t length = getKey();
    if (length <= 0)
        return false;
    if (length > key.size()) {
        key.resize(length);
        length = getKey();
    }
    // ICU ends its key with a zero byte, which is the least of all and adds nothing.
    key.resize(std::min<qsizetype>(length - 1, 3 * name.size()));
    return true;
}

} // namespace

void makeSortKey(QByteArrayView name, SortKey &key)
{
    thread_local Collator collator;
    key.clear();
    if (UCollator *icu = collator.current(); icu && makeCollatorKey(icu, name, key))
        return;
    key.clear();
    makeCKey(name, key);
}

} // namespace fs
