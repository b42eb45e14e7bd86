#pragma once

#include "Database.h"
#include "Form.h"

#include <QRandomGenerator>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace Videotheque {

// The films the random pick draws from: those held on one of the ticked media ("dvdbr",
// "dvdhd", "dvd", "divx", "k7", "cdv" in that order) and, unless `genre` is empty, of that
// genre. The genre is a bound value.
struct RequeteHasard
{
    QString sql;
    Dao::Params parametres;
};
RequeteHasard ConstruitRequeteHasard(const std::array<bool, 6> &supports, const QString &genre);

// `k` different positions among `n`, each position as likely as any other.
std::vector<int> TiragePositions(int n, int k, QRandomGenerator &generateur);

// Tests fix the seed of the pick's generator; unset, it is seeded from the clock.
inline std::optional<quint32> GraineHasard;

// The random pick window "frmDice": up to three films to choose from.
class frmDice : public Forms::Form
{
    Q_OBJECT
public:
    frmDice();
    ~frmDice() override;

    void ChargeIco();
    void Rechfilms();
    void VideTbl();
    void OkBmp(const QString &fichier, int panneau);
    // The stored titles the three panels show (empty for an empty panel).
    QString TitrePanneau(int panneau) const { return m_titres[size_t(panneau)]; }
    void ChoisitPanneau(int panneau);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    std::array<QString, 3> m_titres;
    QRandomGenerator m_generateur;
};

} // namespace Videotheque
