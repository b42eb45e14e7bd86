#pragma once

#include <QString>

namespace Videotheque::prets {

// The loan windows write `movie` under the main window's film recordset: this notes the
// recordset's index and film when the window opens and puts them back when it closes, so the
// main window finds its current film again.
class GardeFilmCourant
{
public:
    GardeFilmCourant();
    ~GardeFilmCourant();
    GardeFilmCourant(const GardeFilmCourant &) = delete;
    GardeFilmCourant &operator=(const GardeFilmCourant &) = delete;

    // Puts the recordset back now (the destructor does it otherwise).
    void remet();

private:
    QString m_index, m_titre;
    bool m_remis = false;
};

} // namespace Videotheque::prets
