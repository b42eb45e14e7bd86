#pragma once

#include "ExecutionImport.h"
#include "SourceImport.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Newmov {
class Fenetre;
}

// The import tab of the new-film window: the choice of the source, its film list, the options
// its layout allows, and the runs with their progress, a stop button and the closing report.
namespace Importation {

class OngletImport : public QObject
{
public:
    explicit OngletImport(Newmov::Fenetre &fenetre);

    // The tab of a window, null when none was built.
    static OngletImport *De(Newmov::Fenetre &fenetre);

    // Opens a source: a file name of the data folder (`code` 1) or a full path (2).
    void DBOpen(const QString &base, int code);
    // Resets the tab: no source, options off, counters blank.
    void VideImport();
    // One film (the current one of the list) or all films, emptying the collection first.
    void ImportDataDB(bool tous, bool vider);
    // The start button's two questions.
    void ImportFilms_Click();
    // The file chooser of another base.
    void Command3_Click();
    void Option1_Click(int index);

    const Source *source() const { return m_source ? &*m_source : nullptr; }

private:
    void ajouteControles();
    void connecte();
    void afficheFilm(int rang);
    void appliqueOptions();
    void activeOnglet(bool actif);
    void afficheCompteurs(const CompteursImport &c);
    void montreChemin(const QString &chemin, bool choisi);

    Newmov::Fenetre &m_f;
    std::optional<Source> m_source;
    CompteursImport m_compteurs;
    bool m_enCours = false;
    bool m_arret = false;
};

// Plugs the tab into every new-film window the program opens.
void EnregistreOngletImport();

} // namespace Importation
