#include "fs/listing.h"

#include "fs/collation.h"

#include <QChar>
#include <QHashFunctions>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace fs {

namespace {

// Flags of a name in the buffer.
constexpr std::uint16_t Gone = 1;      // no longer in the folder (listed still if also in m_gone)
constexpr std::uint16_t Seen = 2;      // read by the reading under way
constexpr std::uint16_t KeyIsName = 4; // the key's bytes are the name's, stored once

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

// The key's bytes, one at a time.
template <class Push> void pushKey(QByteArrayView name, Push push)
{
    SortKey key;
    makeSortKey(name, key);
    for (const char c : key)
        push(c);
}

int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const auto common = static_cast<std::size_t>(std::min(a.size(), b.size()));
    if (const int bytes = common ? std::memcmp(a.data(), b.data(), common) : 0)
        return bytes;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() &&
           (a.isEmpty() || std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.size())) == 0);
}

// Runs of removed and inserted rows, joined where they touch.
class Runs
{
public:
    void add(RowChange::Kind kind, qsizetype row)
    {
        if (!m_changes.empty()) {
            RowChange &last = m_changes.back();
            const qsizetype next = kind == RowChange::Removed ? last.first : last.first + last.count;
            if (last.kind == kind && row == next) {
                ++last.count;
                return;
            }
        }
        m_changes.push_back({kind, row, 1});
    }
    RowChanges take() { return std::move(m_changes); }

private:
    RowChanges m_changes;
};

template <class T> void shrinkIfWasteful(std::vector<T> &v)
{
    if (v.capacity() > 2 * v.size() + 64)
        v.shrink_to_fit();
}

} // namespace

QString displayName(const QByteArray &name)
{
    QString text = QString::fromUtf8(name); // invalid sequences become U+FFFD
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

QByteArray sortKey(QByteArrayView name)
{
    QByteArray key;
    key.reserve(name.size());
    pushKey(name, [&key](char c) { key.append(c); });
    return key;
}

bool listedBefore(QByteArrayView a, QByteArrayView b)
{
    if (const int byKey = compareBytes(sortKey(a), sortKey(b)))
        return byKey < 0;
    return compareBytes(a, b) < 0;
}

struct Listing::Header
{
    std::uint16_t nameSize;
    std::uint16_t keySize;
    std::uint16_t flags;
};

Listing::Header Listing::header(Place place) const
{
    Header h;
    std::memcpy(&h, m_bytes.data() + place, sizeof h);
    return h;
}

void Listing::setFlags(Place place, std::uint16_t flags)
{
    std::memcpy(m_bytes.data() + place + offsetof(Header, flags), &flags, sizeof flags);
}

QByteArrayView Listing::nameAt(Place place) const
{
    return {m_bytes.data() + place + sizeof(Header), header(place).nameSize};
}

QByteArrayView Listing::keyAt(Place place) const
{
    const Header h = header(place);
    const char *name = m_bytes.data() + place + sizeof(Header);
    return {h.flags & KeyIsName ? name : name + h.nameSize, h.keySize};
}

std::uint32_t Listing::sizeAt(Place place) const
{
    const Header h = header(place);
    return std::uint32_t(sizeof(Header)) + h.nameSize + (h.flags & KeyIsName ? 0u : h.keySize);
}

int Listing::compare(Place a, Place b) const
{
    if (const int byKey = compareBytes(keyAt(a), keyAt(b)))
        return byKey;
    return compareBytes(nameAt(a), nameAt(b));
}

QByteArrayView Listing::name(qsizetype row) const
{
    return nameAt(m_order[static_cast<std::size_t>(row)]);
}

qsizetype Listing::placeOf(QByteArrayView key, QByteArrayView name) const
{
    const auto before = [&](Place place) {
        const int byKey = compareBytes(keyAt(place), key);
        return byKey != 0 ? byKey < 0 : compareBytes(nameAt(place), name) < 0;
    };
    return std::partition_point(m_order.begin(), m_order.end(), before) - m_order.begin();
}

qsizetype Listing::placeOf(QByteArrayView name) const
{
    return placeOf(sortKey(name), name);
}

qsizetype Listing::find(QByteArrayView name) const
{
    // A run deletes its first entry: that one is looked at before any key is made.
    if (!isEmpty() && sameBytes(this->name(0), name))
        return 0;
    const qsizetype row = placeOf(name);
    return row < size() && sameBytes(this->name(row), name) ? row : -1;
}

void Listing::markGone(QByteArrayView name)
{
    const qsizetype row = find(name);
    if (row < 0)
        return;
    const Place place = m_order[static_cast<std::size_t>(row)];
    const Header h = header(place);
    if (h.flags & Gone)
        return;
    setFlags(place, h.flags | Gone);
    m_gone.push_back(place);
}

std::size_t Listing::memoryUse() const
{
    return m_bytes.capacity() + sizeof(Place) * (m_order.capacity() + m_folderOrder.capacity() + m_gone.capacity());
}

// Names no longer listed are dropped once they take more room than the listed ones: each listed
// name moves down over them, in buffer order, and the orders follow it to its new place.
void Listing::compactIfWasteful()
{
    const std::size_t listedBytes = m_bytes.size() - m_unusedBytes;
    const bool manyGone = m_folderOrder.size() > 2 * m_order.size() + 64;
    if (!manyGone && m_unusedBytes <= listedBytes + 4096)
        return;
    std::vector<Place> from, to;
    from.reserve(m_order.size());
    to.reserve(m_order.size());
    Place next = 0;
    for (Place at = 0; at < m_bytes.size(); at += sizeAt(at)) {
        if (header(at).flags & Gone)
            continue;
        from.push_back(at);
        to.push_back(next);
        next += sizeAt(at);
    }
    const auto moved = [&](Place place) {
        return to[static_cast<std::size_t>(std::lower_bound(from.begin(), from.end(), place) - from.begin())];
    };
    std::erase_if(m_folderOrder, [this](Place place) { return header(place).flags & Gone; });
    for (Place &place : m_order)
        place = moved(place);
    for (Place &place : m_folderOrder)
        place = moved(place);
    for (std::size_t i = 0; i < from.size(); ++i)
        std::memmove(m_bytes.data() + to[i], m_bytes.data() + from[i], sizeAt(from[i]));
    m_bytes.resize(next);
    m_unusedBytes = 0;
    shrinkIfWasteful(m_bytes);
    m_order.shrinkIfWasteful();
    shrinkIfWasteful(m_folderOrder);
}

Listing::Place Listing::append(QByteArrayView name, std::uint16_t flags)
{
    const std::size_t at = m_bytes.size();
    // A key takes at most three bytes for each byte of the name.
    if (name.size() > 0x3fff || at + sizeof(Header) + 4 * std::size_t(name.size()) >= None)
        return None;
    m_bytes.resize(at + sizeof(Header));
    m_bytes.insert(m_bytes.end(), name.begin(), name.end());
    pushKey(name, [this](char c) { m_bytes.push_back(c); });
    Header h{static_cast<std::uint16_t>(name.size()),
             static_cast<std::uint16_t>(m_bytes.size() - at - sizeof(Header) - std::size_t(name.size())), flags};
    if (h.keySize == h.nameSize && std::memcmp(m_bytes.data() + at + sizeof(Header),
                                               m_bytes.data() + at + sizeof(Header) + h.nameSize, h.nameSize) == 0) {
        m_bytes.resize(at + sizeof(Header) + h.nameSize);
        h.flags |= KeyIsName;
    }
    std::memcpy(m_bytes.data() + at, &h, sizeof h);
    return static_cast<Place>(at);
}

Result<RowChanges> Listing::insert(QByteArrayView name)
{
    if (find(name) >= 0)
        return RowChanges{};
    const Place place = append(name, 0);
    if (place == None)
        return Status::fromErrno(QStringLiteral("read folder"), EOVERFLOW);
    const qsizetype row = placeOf(keyAt(place), name);
    m_order.insert(std::size_t(row), place);
    m_reusedRows = size() - 1;
    // Known to the next reading, which looks it up by name: the folder gives it where it likes.
    m_folderOrder.push_back(place);
    return RowChanges{{RowChange::Inserted, row, 1}};
}

RowChanges Listing::remove(QByteArrayView name)
{
    const qsizetype row = find(name);
    if (row < 0)
        return {};
    const Place place = m_order[std::size_t(row)];
    const std::uint16_t flags = header(place).flags;
    if (flags & Gone)
        std::erase(m_gone, place);
    setFlags(place, flags | Gone); // the next reading skips it where the folder had it
    m_unusedBytes += sizeAt(place);
    m_order.erase(std::size_t(row));
    m_reusedRows = size();
    if (m_gone.empty())
        compactIfWasteful();
    return {{RowChange::Removed, row, 1}};
}

void Listing::Order::erase(std::size_t row)
{
    const auto at = begin() + std::ptrdiff_t(row);
    if (row < size() / 2) {
        std::move_backward(begin(), at, at + 1);
        ++m_first;
    } else {
        m_places.erase(at);
    }
}

void Listing::Order::insert(std::size_t row, Place place)
{
    if (m_first > 0 && row < size() / 2) {
        --m_first;
        std::move(begin() + 1, begin() + 1 + std::ptrdiff_t(row), begin());
        (*this)[row] = place;
    } else {
        m_places.insert(begin() + std::ptrdiff_t(row), place);
    }
}

void Listing::Order::assign(std::vector<Place> &&places)
{
    m_places = std::move(places);
    m_first = 0;
}

void Listing::Order::shrinkIfWasteful()
{
    if (m_first > size() + 64) {
        m_places.erase(m_places.begin(), begin());
        m_first = 0;
    }
    ::fs::shrinkIfWasteful(m_places);
}

Listing::Reading::Reading(Listing &listing)
    : m_listing(listing), m_fromNothing(listing.m_order.empty() && listing.m_folderOrder.empty()),
      m_bytesBefore(listing.m_bytes.size())
{
}

Listing::Reading::~Reading()
{
    if (m_finished)
        return;
    for (const Place place : m_folderOrder)
        m_listing.setFlags(place, m_listing.header(place).flags & ~Seen);
    m_listing.m_bytes.resize(m_bytesBefore);
}

void Listing::Reading::add(QByteArrayView name)
{
    if (m_fromNothing) {
        addToNothing(name);
        return;
    }
    if (!m_byName) {
        if (matchesNext(name))
            return;
        compareByName();
    }
    addByName(name);
}

// Into an empty listing every name is new: it is only kept, and a name that a folder changing under
// the reading gives twice is dropped once the names are sorted.
void Listing::Reading::addToNothing(QByteArrayView name)
{
    if (const Place place = append(name); place != None)
        m_added.push_back(place);
}

// While the readings agree, the next name is the one that came next last time, less those gone.
bool Listing::Reading::matchesNext(QByteArrayView name)
{
    const std::vector<Place> &before = m_listing.m_folderOrder;
    while (m_next < before.size() && (m_listing.header(before[m_next]).flags & Gone))
        ++m_next;
    if (m_next < before.size() && sameBytes(m_listing.nameAt(before[m_next]), name)) {
        ++m_next;
        return true;
    }
    return false;
}

// From the first difference on, every name is looked up among the listed ones; the names read so
// far were all listed.
void Listing::Reading::compareByName()
{
    m_byName = true;
    const std::vector<Place> &before = m_listing.m_folderOrder;
    std::size_t slots = 64;
    while (slots < 2 * before.size())
        slots *= 2;
    m_slots.assign(slots, Slot{None, None});
    m_folderOrder.reserve(before.size() + 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Place place = before[i];
        const std::uint16_t flags = m_listing.header(place).flags;
        if (flags & Gone)
            continue;
        index(place, static_cast<std::uint32_t>(i));
        if (i < m_next) {
            m_listing.setFlags(place, flags | Seen);
            m_folderOrder.push_back(place);
        }
    }
}

void Listing::Reading::addByName(QByteArrayView name)
{
    // The name that came next last time is tried first: where a few names were added or removed,
    // the rest still come in the old order.
    const std::vector<Place> &before = m_listing.m_folderOrder;
    while (m_next < before.size() && (m_listing.header(before[m_next]).flags & Gone))
        ++m_next;
    if (m_next < before.size()) {
        const Place place = before[m_next];
        const std::uint16_t flags = m_listing.header(place).flags;
        if (!(flags & Seen) && sameBytes(m_listing.nameAt(place), name)) {
            m_listing.setFlags(place, flags | Seen);
            m_folderOrder.push_back(place);
            ++m_next;
            return;
        }
    }
    const std::size_t hash = qHash(name, QHashSeed::globalSeed());
    if (const Slot *slot = lookUp(name, hash)) {
        const std::uint16_t flags = m_listing.header(slot->place).flags;
        if (flags & Seen) // the same name twice in one reading of a folder that changes under it
            return;
        m_listing.setFlags(slot->place, flags | Seen);
        m_folderOrder.push_back(slot->place);
        if (slot->folderIndex != None)
            m_next = slot->folderIndex + 1;
        return;
    }
    const Place place = append(name);
    if (place == None)
        return;
    index(place, None);
    m_added.push_back(place);
    m_folderOrder.push_back(place);
}

Listing::Place Listing::Reading::append(QByteArrayView name)
{
    const Place place = m_listing.append(name, Seen);
    if (place == None)
        m_tooLarge = true;
    return place;
}

void Listing::Reading::index(Place place, std::uint32_t folderIndex)
{
    if (2 * (m_used + 1) > m_slots.size()) {
        std::vector<Slot> old(2 * m_slots.size(), Slot{None, None});
        old.swap(m_slots);
        m_used = 0;
        for (const Slot &slot : old) {
            if (slot.place != None)
                index(slot.place, slot.folderIndex);
        }
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = qHash(m_listing.nameAt(place), QHashSeed::globalSeed()) & mask;
    while (m_slots[i].place != None)
        i = (i + 1) & mask;
    m_slots[i] = {place, folderIndex};
    ++m_used;
}

Listing::Reading::Slot *Listing::Reading::lookUp(QByteArrayView name, std::size_t hash)
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask; m_slots[i].place != None; i = (i + 1) & mask) {
        if (sameBytes(m_listing.nameAt(m_slots[i].place), name))
            return &m_slots[i];
    }
    return nullptr;
}

Result<RowChanges> Listing::Reading::finish()
{
    if (m_tooLarge)
        return Status::fromErrno(QStringLiteral("read folder"), EOVERFLOW);
    m_finished = true;
    if (m_fromNothing)
        return finishFromNothing();
    if (!m_byName) {
        const std::vector<Place> &before = m_listing.m_folderOrder;
        while (m_next < before.size() && (m_listing.header(before[m_next]).flags & Gone))
            ++m_next;
        if (m_next == before.size())
            return finishUnchanged();
        compareByName(); // names are missing at the end
    }
    return finishChanged();
}

// The folder holds what it held, less the names known to be gone: only those rows go.
RowChanges Listing::Reading::finishUnchanged()
{
    Listing &l = m_listing;
    std::vector<qsizetype> rows;
    rows.reserve(l.m_gone.size());
    for (const Place place : l.m_gone) {
        rows.push_back(l.placeOf(l.keyAt(place), l.nameAt(place)));
        l.m_unusedBytes += l.sizeAt(place);
    }
    std::sort(rows.begin(), rows.end());
    Runs runs;
    for (std::size_t i = rows.size(); i-- > 0;)
        l.m_order.erase(std::size_t(rows[i]));
    for (std::size_t i = 0; i < rows.size(); ++i)
        runs.add(RowChange::Removed, rows[i] - qsizetype(i));
    l.m_gone.clear();
    l.m_reusedRows = l.size();
    l.compactIfWasteful();
    return runs.take();
}

// The rows not read go, the new names are sorted and merged in: one walk down both.
RowChanges Listing::Reading::finishChanged()
{
    Listing &l = m_listing;
    m_added = l.sortedPlaces(m_added);
    std::vector<Place> order;
    order.reserve(m_folderOrder.size());
    Runs runs;
    const Order &before = l.m_order;
    auto added = m_added.begin();
    for (auto listed = before.begin(); listed != before.end() || added != m_added.end();) {
        if (listed != before.end()) {
            const std::uint16_t flags = l.header(*listed).flags;
            if (!(flags & Seen)) {
                runs.add(RowChange::Removed, qsizetype(order.size()));
                l.setFlags(*listed, flags | Gone);
                l.m_unusedBytes += l.sizeAt(*listed);
                ++listed;
                continue;
            }
        }
        const bool insert = added != m_added.end() && (listed == before.end() || l.compare(*added, *listed) < 0);
        if (insert)
            runs.add(RowChange::Inserted, qsizetype(order.size()));
        const Place place = insert ? *added++ : *listed++;
        l.setFlags(place, l.header(place).flags & ~Seen);
        order.push_back(place);
    }
    l.m_order.assign(std::move(order));
    l.m_folderOrder = std::move(m_folderOrder);
    l.m_gone.clear();
    l.m_reusedRows = 0;
    m_slots = {};
    l.compactIfWasteful();
    shrinkIfWasteful(l.m_bytes);
    return runs.take();
}

// The places in listing order; equal names tie by their place, which follows the folder's order.
// A big folder's keys are compared by the eight bytes after the prefix they all share, held beside
// each place, before the keys themselves are looked at: the sort then touches the buffer only for
// names that those bytes do not tell apart.
std::vector<Listing::Place> Listing::sortedPlaces(const std::vector<Place> &places) const
{
    std::size_t shared = places.empty() ? 0 : keyAt(places.front()).size();
    for (const Place place : places) {
        const QByteArrayView a = keyAt(places.front()), b = keyAt(place);
        std::size_t same = 0;
        const std::size_t most = std::min({shared, std::size_t(a.size()), std::size_t(b.size())});
        while (same < most && a[qsizetype(same)] == b[qsizetype(same)])
            ++same;
        shared = same;
        if (shared == 0)
            break;
    }
    struct Sorted
    {
        std::uint64_t prefix;
        Place place;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(places.size());
    for (const Place place : places) {
        const QByteArrayView key = keyAt(place);
        std::uint64_t prefix = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            const std::size_t at = shared + i;
            const auto byte = at < std::size_t(key.size()) ? static_cast<unsigned char>(key[qsizetype(at)]) : 0u;
            prefix = prefix << 8 | byte;
        }
        sorted.push_back({prefix, place});
    }
    std::sort(sorted.begin(), sorted.end(), [this](const Sorted &a, const Sorted &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int c = compare(a.place, b.place);
        return c != 0 ? c < 0 : a.place < b.place;
    });
    std::vector<Place> order;
    order.reserve(sorted.size());
    for (const Sorted &entry : sorted)
        order.push_back(entry.place);
    return order;
}

// Every name read is new: sorted once, the names given twice dropped, all inserted as one run.
RowChanges Listing::Reading::finishFromNothing()
{
    Listing &l = m_listing;
    std::vector<Place> order = l.sortedPlaces(m_added);
    bool twice = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (kept > 0 && l.compare(order[kept - 1], order[i]) == 0) {
            l.setFlags(order[i], l.header(order[i]).flags | Gone);
            l.m_unusedBytes += l.sizeAt(order[i]);
            twice = true;
        } else {
            order[kept++] = order[i];
        }
    }
    order.resize(kept);
    for (const Place place : order)
        l.setFlags(place, l.header(place).flags & ~Seen);
    if (twice)
        std::erase_if(m_added, [&l](Place place) { return l.header(place).flags & Gone; });
    l.m_folderOrder = std::move(m_added);
    l.m_order.assign(std::move(order));
    l.m_gone.clear();
    l.m_reusedRows = 0;
    l.compactIfWasteful();
    shrinkIfWasteful(l.m_bytes);
    if (l.isEmpty())
        return {};
    return {{RowChange::Inserted, 0, l.size()}};
}

} // namespace fs
