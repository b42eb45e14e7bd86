#pragma once

#include "Analyse.h"
#include "Form.h"

#include <memory>

namespace Dao {
class Database;
}

// The folder analysis: the posters and photos folder, or the music folder, compared with the
// references of a base's films; unreferenced files listed (previewed, moved to the trash with
// the Delete key) and missing files kept.
class FrmAnalys : public Forms::Form
{
    Q_OBJECT
public:
    explicit FrmAnalys(QWidget *outils = nullptr);
    ~FrmAnalys() override;

    void ChoixRep(int i);
    bool OpenFic(const QString &zBDD);
    void AfficheImgReduite();
    void AnalyseRepertoire();
    // Moves the selected unreferenced file to the trash.
    void SupprimeSelection();

    int iRep = 1;
    bool StopProc = false;
    int LnbAffAnalyse = 0;
    bool listage = true; // unreferenced files listed (Label8 not struck through)

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Boutons(bool enCours);
    QString dossier() const;

    std::unique_ptr<Dao::Database> m_db;
};
