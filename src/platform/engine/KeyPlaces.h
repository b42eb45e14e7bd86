#pragma once

#include <QtGlobal>

#include <algorithm>
#include <numeric>
#include <vector>

namespace Dao {

// Where each key stands in a sequence that only grows at its end (a list's rows by their
// bookmarks): 4 bytes a place, where a hash table of a million rows took about 45 MB more.
// The places are kept in runs, each sorted by key, the earlier runs holding the earlier
// places; the places added since the last sort become a run of their own, and a run is
// merged with the one before it once it is as long (at most about log2(n) runs: a look-up is a
// binary search in each, each place merged about log2(n) times).
class KeyPlaces
{
public:
    void clear()
    {
        m_places.clear();
        m_places.shrink_to_fit();
        m_runs.clear();
        m_scanned = 0;
    }

    // The first place of `key` among the `count` places of the sequence, or -1; `keyAt(i)`
    // gives the key at place i.
    template <class KeyAt>
    long find(qint64 key, size_t count, const KeyAt &keyAt)
    {
        // The places added since the last sort are looked through one by one while that costs
        // less than sorting them (one look-up after a million rows added: no sort at all).
        const size_t known = m_places.size(), added = count > known ? count - known : 0;
        if (added > 0 && m_scanned + added > 16 * added) {
            index(count, keyAt);
            m_scanned = 0;
        }
        if (const long p = findSorted(key, keyAt); p >= 0)
            return p;
        if (count > m_places.size()) {
            m_scanned += count - m_places.size();
            for (size_t p = m_places.size(); p < count; ++p)
                if (keyAt(p) == key)
                    return long(p);
        }
        return -1;
    }

private:
    template <class KeyAt>
    long findSorted(qint64 key, const KeyAt &keyAt) const
    {
        const auto before = [&](quint32 p, qint64 k) { return keyAt(p) < k; };
        size_t begin = 0;
        for (const size_t end : m_runs) {
            const auto first = m_places.begin() + qsizetype(begin), last = m_places.begin() + qsizetype(end);
            const auto i = std::lower_bound(first, last, key, before);
            if (i != last && keyAt(*i) == key)
                return long(*i);
            begin = end;
        }
        return -1;
    }

    template <class KeyAt>
    void index(size_t count, const KeyAt &keyAt)
    {
        const size_t known = m_places.size();
        if (count <= known)
            return;
        // Equal keys in place order: the first place of a key is found first.
        const auto less = [&](quint32 a, quint32 b) {
            const qint64 x = keyAt(a), y = keyAt(b);
            return x < y || (x == y && a < b);
        };
        // Grown as a vector grows: a look-up after each row added costs no copy of them all.
        m_places.resize(count);
        std::iota(m_places.begin() + qsizetype(known), m_places.end(), quint32(known));
        std::sort(m_places.begin() + qsizetype(known), m_places.end(), less);
        m_runs.push_back(count);
        while (m_runs.size() > 1) {
            const size_t end = m_runs[m_runs.size() - 1], middle = m_runs[m_runs.size() - 2];
            const size_t begin = m_runs.size() > 2 ? m_runs[m_runs.size() - 3] : 0;
            if (end - middle < middle - begin)
                break;
            std::inplace_merge(m_places.begin() + qsizetype(begin), m_places.begin() + qsizetype(middle),
                               m_places.begin() + qsizetype(end), less);
            m_runs.pop_back();
            m_runs.back() = end;
        }
    }

    std::vector<quint32> m_places;
    // Where each run ends in m_places.
    std::vector<size_t> m_runs;
    // The places looked through one by one since the last sort.
    size_t m_scanned = 0;
};

} // namespace Dao
