#pragma once

#include "fs/status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// The listed names of one folder, kept true to the folder in two ways. A whole reading is checked
// name by name against the one before it, in the order the folder gives its names: while the two
// agree nothing is sorted, copied or allocated, and where they differ only the names that are new
// are sorted and merged in. What a reading does not hold is never listed: the work is reused, never
// a name. Between readings, single names come and go as the kernel reports them (insert, remove),
// each at its place in the order.
namespace fs {

// The shown text of a name, with a visible replacement for what cannot be shown.
QString displayName(const QByteArray &name);

// What names are sorted by: the name's collation key (fs/collation.h), by the locale's collation
// of its shown text, case-insensitive, runs of digits by their number; comparing two keys byte by
// byte compares the names.
QByteArray sortKey(QByteArrayView name);

// Listing order: the order a file manager shows, by the keys, ties broken by the exact bytes, so
// that the order is total and stable from one read to the next. This one makes both keys; a
// listing makes each name's key once.
bool listedBefore(QByteArrayView a, QByteArrayView b);

// A run of rows that a reading removed or inserted. A reading's runs are given in the order they
// apply, from the top of the list down: each run's rows are numbered as the list stands after the
// runs before it, and the rows above the end of a run are already what the list now holds.
struct RowChange
{
    enum Kind
    {
        Removed,
        Inserted
    };
    Kind kind;
    qsizetype first;
    qsizetype count;
    bool operator==(const RowChange &) const = default;
};
using RowChanges = std::vector<RowChange>;

// The names in listing order. The names and their keys live in one buffer; the order is a list of
// places in it.
class Listing
{
public:
    class Reading;

    qsizetype size() const { return qsizetype(m_order.size()); }
    bool isEmpty() const { return m_order.empty(); }
    QByteArrayView name(qsizetype row) const;
    QString text(qsizetype row) const { return displayName(name(row).toByteArray()); }

    // The first row whose name is not listed before the given one: its own row, if it is listed.
    qsizetype placeOf(QByteArrayView name) const;
    qsizetype find(QByteArrayView name) const;

    // A listed name that is gone from the folder (deleted by us): it stays listed until the next
    // reading, which is then expected not to hold it.
    void markGone(QByteArrayView name);

    // A name now in the folder, or no longer, without a reading: the row it took or left, if any.
    // What the last reading found stays known, so that the next one still goes the fast way where
    // the folder kept its order.
    Result<RowChanges> insert(QByteArrayView name);
    RowChanges remove(QByteArrayView name);

    // The bytes the listing holds, buffers at their full capacity.
    std::size_t memoryUse() const;
    // The rows whose order the last reading kept without merging anything: all of them where the
    // reading held what the one before held less the names known to be gone, none otherwise.
    qsizetype reusedRows() const { return m_reusedRows; }

private:
    using Place = std::uint32_t;
    struct Header;

    // The listing order, with room kept at its front: a run removes its first row on every tick,
    // which then moves nothing.
    class Order
    {
    public:
        std::size_t size() const { return m_places.size() - m_first; }
        bool empty() const { return size() == 0; }
        Place operator[](std::size_t row) const { return m_places[m_first + row]; }
        Place &operator[](std::size_t row) { return m_places[m_first + row]; }
        auto begin() { return m_places.begin() + std::ptrdiff_t(m_first); }
        auto end() { return m_places.end(); }
        auto begin() const { return m_places.begin() + std::ptrdiff_t(m_first); }
        auto end() const { return m_places.end(); }
        void erase(std::size_t row);
        void insert(std::size_t row, Place place);
        void assign(std::vector<Place> &&places);
        void reserve(std::size_t rows) { m_places.reserve(m_first + rows); }
        void shrinkIfWasteful();
        std::size_t capacity() const { return m_places.capacity(); }

    private:
        std::vector<Place> m_places;
        std::size_t m_first = 0;
    };

    Header header(Place place) const;
    void setFlags(Place place, std::uint16_t flags);
    QByteArrayView nameAt(Place place) const;
    QByteArrayView keyAt(Place place) const;
    std::uint32_t sizeAt(Place place) const;
    int compare(Place a, Place b) const;
    qsizetype placeOf(QByteArrayView key, QByteArrayView name) const;
    // The name and its key at the end of the buffer, or None where the buffer cannot hold it.
    Place append(QByteArrayView name, std::uint16_t flags);
    std::vector<Place> sortedPlaces(const std::vector<Place> &places) const;
    void compactIfWasteful();

    std::vector<char> m_bytes;        // per name: a header, the name, its key unless equal to the name
    Order m_order;                    // listing order
    std::vector<Place> m_folderOrder; // the order of the last reading, with names since gone
    std::vector<Place> m_gone;        // listed, but known to be gone
    std::size_t m_unusedBytes = 0;    // of names no longer listed
    qsizetype m_reusedRows = 0;
};

// One reading of the folder into a listing: every name the folder gives, in the folder's order.
// Until it is finished the listing stays as it was, and a reading left unfinished changes nothing.
class Listing::Reading
{
public:
    explicit Reading(Listing &listing);
    ~Reading();
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

    void add(QByteArrayView name);
    // The listing now holds exactly the names read; the runs say how its rows changed.
    Result<RowChanges> finish();

private:
    struct Slot
    {
        Place place;
        std::uint32_t folderIndex; // in the previous reading's order, or none for a new name
    };

    bool matchesNext(QByteArrayView name);
    void compareByName();
    void addByName(QByteArrayView name);
    void addToNothing(QByteArrayView name);
    Place append(QByteArrayView name);
    void index(Place place, std::uint32_t folderIndex);
    Slot *lookUp(QByteArrayView name, std::size_t hash);
    RowChanges finishUnchanged();
    RowChanges finishChanged();
    RowChanges finishFromNothing();

    Listing &m_listing;
    std::size_t m_next = 0; // in the previous reading's order: the name expected next
    bool m_byName = false;  // the readings differ: each name is looked up
    bool m_fromNothing;     // the listing was empty: every name is new, and none is looked up
    bool m_finished = false;
    bool m_tooLarge = false;
    std::size_t m_bytesBefore;
    std::vector<Place> m_folderOrder; // this reading's, once it differs
    std::vector<Place> m_added;
    std::vector<Slot> m_slots; // open addressing by the name's hash
    std::size_t m_used = 0;
};

} // namespace fs
