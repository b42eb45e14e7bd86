#pragma once

#include "JaqDivXCommun.h"
#include "JaqDvdMultiDessin.h"

// frmjaqdvdmulti: the sleeve of a disc of video files of two to six films, for a CD or a DVD
// case; the films gathered from the video-file table, their layout on the front chosen on a
// small diagram, the colours, font, user line and printer; settings "Jaquette DVDDivX".
namespace Jaquettes {

// Slots of the options array this window uses.
namespace SlotsDvdMulti {
inline constexpr int PremiereCouleur = 3;
inline constexpr int DerniereCouleur = 10;
inline constexpr int Police = 11;
inline constexpr int NoirEtBlanc = 12;
inline constexpr int Utilisateur = 16;
} // namespace SlotsDvdMulti

// The films of the disc that holds `titre`'s video file, in the order of the disc's index:
// the disc name, the count of its files, and the first six films (their `movie` rows read
// through RsFilms, which is put back on the current film).
struct FilmsDuDisque
{
    QString titreDisque;
    int nbFilms = 0;
    std::vector<FilmDisque> films;
};
FilmsDuDisque ChargeFilmsDisque(const QString &titre);

class frmjaqdvdmulti : public FenetreDivX
{
public:
    frmjaqdvdmulti();

    // The window's entry. A disc of more than six films is refused with a message: its
    // sleeve has places for six.
    static void Affiche();

    void InitJaquette();
    bool SauveInfosJaquette() override;
    void ImprimJaquette() override;
    void AfficheDisposition(int code);

    const FilmsDuDisque &disque() const { return m_disque; }
    int disposition() const { return m_disposition; }
    bool formatDVD() const;
    DonneesMultiDivX donnees() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    // Named after every film of the sleeve.
    QString nomDocument() const override;

private:
    FilmsDuDisque m_disque;
    int m_disposition = 0;
    bool m_disposant = false;
};

// Registers the video-file sleeves and the disc labels with the sleeve openers.
void EnregistreJaquettesDivX();

} // namespace Jaquettes
