// Sections: white space and signs, numbers, dates.

#include "framework/core/extensions/InvariantText.h"

#include "framework/core/extensions/DateTimeExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Zemu::Extensions
{
namespace
{

using namespace std::chrono;

// White space and signs

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns a view into the caller's buffer, not a copy, so that buffer must outlive the result; a
// text of white space alone comes back empty.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

/// Removes one leading sign; true when it was '-'.
bool TakeSign(std::string_view& text)
{
    // False stands for both '+' and no sign. Only one sign is taken; a blank or second sign behind
    // it is left for the caller's digit checks to refuse.
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return false;
    bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// Numbers

/// The number's text without thousands groups, or none when a ',' stands outside the whole-number digits
/// (or before the first digit) or a character is not part of a number. exponent allows 'e' and its sign.
std::optional<std::string> Ungrouped(std::string_view text, bool exponent)
{
    std::string plain;
    bool inWholePart = true;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c == ',')
        {
            // Group sizes are not checked: "1,2,34" gives "1234", while ",123" and "1.5,0" are
            // refused.
            if (!inWholePart || plain.empty())
                return std::nullopt;
            continue;
        }
        bool isExponent = exponent && (c == 'e' || c == 'E');
        bool isExponentSign =
            exponent && (c == '+' || c == '-') && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
        if (!IsDigit(c) && c != '.' && !isExponent && !isExponentSign)
            return std::nullopt;
        if (c == '.' || isExponent)
            inWholePart = false;
        plain += c;
    }
    bool hasDigit = std::any_of(plain.begin(), plain.end(), IsDigit);
    return hasDigit ? std::optional<std::string>(plain) : std::nullopt;
}

/// True when an out-of-range number text is too small rather than too large.
bool Underflows(const std::string& plain)
{
    // With an exponent its sign decides: "1e-999" is too small, "1e999" too large. Without one, a
    // whole part that is empty or all zeros means too small.
    std::size_t e = plain.find_first_of("eE");
    if (e != std::string::npos)
        return e + 1 < plain.size() && plain[e + 1] == '-';
    std::string_view whole = std::string_view(plain).substr(0, plain.find('.'));
    return std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; });
}

template <class F>
std::optional<F> ParseFloating(std::string_view text)
{
    text = Trimmed(text);
    bool negative = TakeSign(text);
    // The sign is multiplied in at the end, so "-0" gives negative zero and "-Infinity" needs no
    // case of its own.
    F sign = negative ? F(-1) : F(1);
    if (EqualsIgnoringCase(text, "Infinity") || text == "\u221E")
        return sign * std::numeric_limits<F>::infinity();
    if (EqualsIgnoringCase(text, "NaN"))
        return std::numeric_limits<F>::quiet_NaN();
    // Texts without thousands groups are parsed where they stand; the rest lose their groups first.
    std::optional<std::string> ungrouped;
    std::string_view plain = text;
    // from_chars itself would accept a '-' and words such as "inf". Sending texts that do not
    // start with a digit or a point through Ungrouped refuses "--5" and "inf".
    if (text.find(',') != std::string_view::npos || text.empty() ||
        (!IsDigit(text.front()) && text.front() != '.'))
    {
        ungrouped = Ungrouped(text, true);
        if (!ungrouped)
            return std::nullopt;
        // plain now points into ungrouped, which is declared outside this block so that the digits
        // stay alive for the parse below.
        plain = *ungrouped;
    }
    F value = 0;
    const char* end = plain.data() + plain.size();
    auto [stop, error] = std::from_chars(plain.data(), end, value, std::chars_format::general);
    // Checked before the range error, because from_chars moves stop past the whole number even
    // when it is out of range: "1e999x" gives none, not infinity.
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        value = Underflows(std::string(plain)) ? F(0) : std::numeric_limits<F>::infinity();
    else if (error != std::errc())
        return std::nullopt;
    return sign * value;
}

// Dates

/// Reads minDigits to maxDigits digits at the front of text.
std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits)
{
    std::size_t count = 0;
    // Stops at maxDigits even when more digits follow: with a maximum of 2, "123" gives 12 and
    // leaves "3" for the next step to refuse. Callers ask for at most 4 digits, so the int cannot
    // overflow.
    while (count < text.size() && count < maxDigits && IsDigit(text[count]))
        ++count;
    if (count < minDigits)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + count, value);
    text.remove_prefix(count);
    return value;
}

bool Take(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

/// "yyyy-MM-dd" or "M/d/yyyy" at the front of text.
std::optional<year_month_day> TakeDate(std::string_view& text)
{
    // Reads from a copy that is handed back only once the date proves valid, so a failed read
    // leaves text untouched.
    std::string_view rest = text;
    std::optional<int> y, m, d;
    // Four digits and a '-' choose the ISO order; "1/31/2024" takes the month-first branch. The
    // size test keeps text[4] in range.
    bool iso = text.size() > 4 && std::all_of(text.begin(), text.begin() + 4, IsDigit) && text[4] == '-';
    bool read = iso ? (y = TakeNumber(rest, 4, 4)) && Take(rest, '-') && (m = TakeNumber(rest, 2, 2)) &&
                          Take(rest, '-') && (d = TakeNumber(rest, 2, 2))
                    : (m = TakeNumber(rest, 1, 2)) && Take(rest, '/') && (d = TakeNumber(rest, 1, 2)) &&
                          Take(rest, '/') && (y = TakeNumber(rest, 4, 4));
    // Year 0 needs its own test because chrono counts it as valid; ok() below then refuses month
    // 13 or 30 February.
    if (!read || *y < 1)
        return std::nullopt;
    year_month_day date{year(*y), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    if (!date.ok())
        return std::nullopt;
    text = rest;
    return date;
}

/// "H:mm[:ss[.fraction]]" at the front of text.
std::optional<microseconds> TakeTime(std::string_view& text)
{
    // Unlike TakeDate, this consumes text as it goes, so after a failure text may be partly read
    // and the caller must give up.
    std::optional<int> h = TakeNumber(text, 1, 2);
    std::optional<int> m, s = 0;
    if (!h || *h > 23 || !Take(text, ':') || !(m = TakeNumber(text, 2, 2)) || *m > 59)
        return std::nullopt;
    // Without a second ':' s keeps its starting 0; with one, two digits must follow, so "13:45:"
    // fails.
    if (Take(text, ':') && (!(s = TakeNumber(text, 2, 2)) || *s > 59))
        return std::nullopt;
    microseconds time = hours(*h) + minutes(*m) + seconds(*s);
    if (!Take(text, '.'))
        return time;
    std::size_t digits = 0;
    // The first fraction digit is worth 100000 microseconds and each later one a tenth of the one
    // before: ".25" adds 200000 + 50000. After six digits scale is 0, so further digits are read
    // but add nothing.
    long long scale = 100000;
    while (!text.empty() && IsDigit(text.front()))
    {
        time += microseconds((text.front() - '0') * scale);
        scale /= 10;
        ++digits;
        text.remove_prefix(1);
    }
    return digits > 0 ? std::optional<microseconds>(time) : std::nullopt;
}

/// "Z", "+HH:mm", "+HHmm" or "+HH" (or '-'): the zone's offset from universal time.
std::optional<minutes> TakeZone(std::string_view& text)
{
    if (Take(text, 'Z'))
        return minutes(0);
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return std::nullopt;
    bool negative = TakeSign(text);
    std::optional<int> h = TakeNumber(text, 2, 2);
    if (!h || *h > 14)
        return std::nullopt;
    int m = 0;
    // The ':' is optional, but whatever follows the hours must hold two-digit minutes: "+0530"
    // gives 330 minutes, "+02:" is refused.
    if (!text.empty())
    {
        Take(text, ':');
        std::optional<int> parsed = TakeNumber(text, 2, 2);
        if (!parsed || *parsed > 59)
            return std::nullopt;
        m = *parsed;
    }
    minutes offset = hours(*h) + minutes(m);
    return negative ? -offset : offset;
}

std::string TwoDigits(unsigned value)
{
    char text[4];
    std::snprintf(text, sizeof text, "%02u", value % 100);
    return text;
}

std::string DateText(const DateTime& time)
{
    // floor rounds towards the earlier day, so a time before 1970 stays on its own calendar day
    // instead of moving to the next.
    year_month_day date{floor<days>(time)};
    char yearText[8];
    std::snprintf(yearText, sizeof yearText, "%04d", static_cast<int>(date.year()));
    return TwoDigits(static_cast<unsigned>(date.month())) + "/" +
           TwoDigits(static_cast<unsigned>(date.day())) + "/" + yearText;
}

} // namespace

std::optional<bool> InvariantText::ParseBoolean(std::string_view text)
{
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "True"))
        return true;
    if (EqualsIgnoringCase(text, "False"))
        return false;
    return std::nullopt;
}

std::optional<char> InvariantText::ParseChar(std::string_view text)
{
    // The text is not trimmed here, since a single blank is itself a valid character; " a" gives
    // none.
    return text.size() == 1 ? std::optional<char>(text.front()) : std::nullopt;
}

std::optional<unsigned long long> InvariantText::ParseMagnitude(std::string_view text, bool& negative)
{
    text = Trimmed(text);
    negative = TakeSign(text);
    // Only digits may remain, so a second sign or a point is refused. A number too large for
    // unsigned long long passes this test and fails on the from_chars error below.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit))
        return std::nullopt;
    unsigned long long magnitude = 0;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return magnitude;
}

std::optional<float> InvariantText::ParseSingle(std::string_view text)
{
    return ParseFloating<float>(text);
}

std::optional<double> InvariantText::ParseDouble(std::string_view text)
{
    return ParseFloating<double>(text);
}

std::optional<long double> InvariantText::ParseDecimal(std::string_view text)
{
    static const long double largest = 79228162514264337593543950335.0L;
    text = Trimmed(text);
    bool negative = TakeSign(text);
    // A trailing sign is looked for only when no leading '-' was taken: "5-" gives -5, while in
    // "-5-" the last sign stays in the text and Ungrouped refuses it.
    if (!negative && !text.empty() && (text.back() == '-' || text.back() == '+'))
    {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    std::optional<std::string> plain = Ungrouped(text, false);
    if (!plain)
        return std::nullopt;
    long double value = 0;
    const char* end = plain->data() + plain->size();
    auto [stop, error] = std::from_chars(plain->data(), end, value, std::chars_format::fixed);
    // The size is compared before the sign is applied, so one limit serves both directions.
    if (error != std::errc() || stop != end || value > largest)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<DateTime> InvariantText::ParseDateTime(std::string_view text)
{
    text = Trimmed(text);
    std::optional<year_month_day> date = TakeDate(text);
    if (!date)
        return std::nullopt;
    DateTime result = DateTime(local_days(*date));
    if (text.empty())
        return result;
    if (!Take(text, 'T') && !Take(text, ' '))
        return std::nullopt;
    std::optional<microseconds> time = TakeTime(text);
    if (!time)
        return std::nullopt;
    result += *time;
    if (text.empty())
        return result;
    std::optional<minutes> zone = TakeZone(text);
    if (!zone || !text.empty())
        return std::nullopt;
    // The offset is local minus universal time, so it is subtracted: 13:45 at +02:00 is 11:45
    // universal. Texts without a zone have already returned above, unconverted.
    return DateTimeExtensions::ToLocalTime(sys_time<microseconds>(result.time_since_epoch() - *zone));
}

std::string InvariantText::FormatDateTime(const DateTime& time)
{
    // Taking away the floored day leaves a clock time from 0 to just under 24 hours, also before
    // 1970. Fractions of a second are not written.
    hh_mm_ss<microseconds> clock{time - floor<days>(time)};
    return DateText(time) + " " + TwoDigits(static_cast<unsigned>(clock.hours().count())) + ":" +
           TwoDigits(static_cast<unsigned>(clock.minutes().count())) + ":" +
           TwoDigits(static_cast<unsigned>(clock.seconds().count()));
}

std::string InvariantText::FormatShortDate(const DateTime& time)
{
    return DateText(time);
}

} // namespace Zemu::Extensions
