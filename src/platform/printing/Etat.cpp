#include "Etat.h"

#include "Printer.h"

#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace Impression {

namespace {

const QRegularExpression &Emplacement()
{
    static const QRegularExpression re(QStringLiteral("\\{([A-Za-z0-9_.]+)\\}"));
    return re;
}

// Reading of a template: every key is known, so a misspelt one is told rather than ignored.
class Lecteur
{
public:
    QString erreur;

    bool verifieCles(const QJsonObject &o, const QStringList &connues, const QString &ou)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!connues.contains(it.key()))
                return echec(QStringLiteral("clé « %1 » inconnue dans %2").arg(it.key(), ou));
        }
        return true;
    }

    bool echec(const QString &raison)
    {
        if (erreur.isEmpty())
            erreur = raison;
        return false;
    }

    bool couleur(const QJsonValue &v, QColor &c, const QString &ou)
    {
        if (v.isUndefined())
            return true;
        c = QColor(v.toString());
        return c.isValid() || echec(QStringLiteral("couleur « %1 » illisible dans %2").arg(v.toString(), ou));
    }

    bool police(const QJsonObject &o, Police &p, const QString &ou)
    {
        if (!verifieCles(o, {QStringLiteral("face"), QStringLiteral("taille"), QStringLiteral("gras"),
                             QStringLiteral("italique"), QStringLiteral("couleur")},
                         ou))
            return false;
        p.face = o.value(QStringLiteral("face")).toString(p.face);
        p.taille = o.value(QStringLiteral("taille")).toDouble(p.taille);
        p.gras = o.value(QStringLiteral("gras")).toBool(p.gras);
        p.italique = o.value(QStringLiteral("italique")).toBool(p.italique);
        if (p.taille <= 0)
            return echec(QStringLiteral("taille nulle dans %1").arg(ou));
        return couleur(o.value(QStringLiteral("couleur")), p.couleur, ou);
    }

    bool element(const QJsonObject &o, Element &e, const QString &ou)
    {
        if (!verifieCles(o, {QStringLiteral("genre"), QStringLiteral("texte"), QStringLiteral("police"),
                             QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("largeur"),
                             QStringLiteral("hauteur"), QStringLiteral("alignement"), QStringLiteral("retour"),
                             QStringLiteral("masqueSiVide"), QStringLiteral("fond")},
                         ou))
            return false;
        const QString genre = o.value(QStringLiteral("genre")).toString(QStringLiteral("texte"));
        if (genre == QLatin1String("texte"))
            e.genre = Element::Genre::Texte;
        else if (genre == QLatin1String("trait"))
            e.genre = Element::Genre::Trait;
        else if (genre == QLatin1String("cadre"))
            e.genre = Element::Genre::Cadre;
        else
            return echec(QStringLiteral("genre « %1 » inconnu dans %2").arg(genre, ou));
        e.texte = o.value(QStringLiteral("texte")).toString();
        e.police = o.value(QStringLiteral("police")).toString();
        e.x = o.value(QStringLiteral("x")).toDouble();
        e.y = o.value(QStringLiteral("y")).toDouble();
        e.largeur = o.value(QStringLiteral("largeur")).toDouble();
        e.hauteur = o.value(QStringLiteral("hauteur")).toDouble();
        const QString al = o.value(QStringLiteral("alignement")).toString(QStringLiteral("gauche"));
        if (al == QLatin1String("gauche"))
            e.alignement = Alignement::Gauche;
        else if (al == QLatin1String("centre"))
            e.alignement = Alignement::Centre;
        else if (al == QLatin1String("droite"))
            e.alignement = Alignement::Droite;
        else
            return echec(QStringLiteral("alignement « %1 » inconnu dans %2").arg(al, ou));
        e.retour = o.value(QStringLiteral("retour")).toBool();
        e.masqueSiVide = o.value(QStringLiteral("masqueSiVide")).toBool();
        return couleur(o.value(QStringLiteral("fond")), e.fond, ou);
    }

    bool bande(const QJsonValue &v, Bande &b, const QString &nom)
    {
        if (v.isUndefined())
            return true;
        const QJsonObject o = v.toObject();
        if (!verifieCles(o, {QStringLiteral("hauteur"), QStringLiteral("elements"), QStringLiteral("fondAlterne")}, nom))
            return false;
        b.hauteur = o.value(QStringLiteral("hauteur")).toDouble();
        const QJsonArray elements = o.value(QStringLiteral("elements")).toArray();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            Element e;
            if (!element(elements.at(i).toObject(), e, QStringLiteral("%1, élément %2").arg(nom).arg(i + 1)))
                return false;
            b.elements.append(e);
        }
        return couleur(o.value(QStringLiteral("fondAlterne")), b.fondAlterne, nom);
    }
};

// Slots of a text; `vide` tells whether every one of them was empty.
QString Remplace(const QString &texte, const std::function<QString(const QString &)> &valeur, bool *vide)
{
    QString resultat;
    qsizetype fin = 0;
    bool toutVide = true;
    auto it = Emplacement().globalMatch(texte);
    while (it.hasNext()) {
        const auto m = it.next();
        resultat += texte.mid(fin, m.capturedStart() - fin);
        const QString v = valeur(m.captured(1));
        if (!v.trimmed().isEmpty())
            toutVide = false;
        resultat += v;
        fin = m.capturedEnd();
    }
    resultat += texte.mid(fin);
    if (vide)
        *vide = toutVide;
    return resultat;
}

// One layout pass over the report; the first counts the pages, the second draws them.
class Mise
{
public:
    Mise(const Modele &modele, const Donnees &donnees, Printer &p, bool dessine)
        : m_modele(modele), m_donnees(donnees), m_p(p), m_dessine(dessine)
    {
        const QSizeF taille = p.taillePixels();
        m_gauche = p.mm(modele.marges.left());
        m_largeur = taille.width() - m_gauche - p.mm(modele.marges.right());
        m_haut = p.mm(modele.marges.top());
        m_basPage = taille.height() - p.mm(modele.marges.bottom());
        m_speciaux.insert(QStringLiteral("date"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        m_speciaux.insert(QStringLiteral("heure"), QTime::currentTime().toString(QStringLiteral("HH:mm")));
        m_speciaux.insert(QStringLiteral("nombre"), QString::number(donnees.lignes.size()));
    }

    void setPages(int pages) { m_speciaux.insert(QStringLiteral("pages"), QString::number(pages)); }
    int pages() const { return m_page; }

    bool deroule()
    {
        m_basContenu = m_basPage - hauteur(m_modele.piedPage, {});
        debutPage();
        if (!place(m_modele.titreEtat, {}))
            return false;
        const auto &lignes = m_donnees.lignes;
        if (lignes.isEmpty() && !place(m_modele.sansLigne, {}))
            return false;
        QString groupe;
        qsizetype debutGroupe = 0;
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const Ligne &ligne = lignes.at(i);
            m_speciaux.insert(QStringLiteral("numero"), QString::number(i + 1));
            const QString valeur = m_modele.groupe.isEmpty() ? QString() : ligne.value(m_modele.groupe);
            if (!m_modele.groupe.isEmpty() && (i == 0 || valeur != groupe)) {
                if (i > 0 && !place(m_modele.piedGroupe, lignes.at(i - 1)))
                    return false;
                groupe = valeur;
                debutGroupe = i;
                qsizetype n = i;
                while (n < lignes.size() && lignes.at(n).value(m_modele.groupe) == valeur)
                    ++n;
                m_speciaux.insert(QStringLiteral("groupe"), valeur);
                m_speciaux.insert(QStringLiteral("nombreGroupe"), QString::number(n - debutGroupe));
                // The group's heading stays with its first row.
                if (!valeur.trimmed().isEmpty()
                    && !place(m_modele.enteteGroupe, ligne, false, hauteur(m_modele.detail, ligne)))
                    return false;
                m_rangDansGroupe = 0;
            }
            if (!place(m_modele.detail, ligne, m_rangDansGroupe % 2 == 1))
                return false;
            ++m_rangDansGroupe;
        }
        if (!m_modele.groupe.isEmpty() && !lignes.isEmpty() && !place(m_modele.piedGroupe, lignes.last()))
            return false;
        if (!place(m_modele.resume, {}))
            return false;
        finPage();
        return true;
    }

private:
    const Modele &m_modele;
    const Donnees &m_donnees;
    Printer &m_p;
    bool m_dessine;
    double m_gauche = 0, m_largeur = 0, m_haut = 0, m_basPage = 0, m_basContenu = 0;
    double m_y = 0, m_debutContenu = 0;
    int m_page = 0;
    int m_rangDansGroupe = 0;
    Ligne m_speciaux;

    QFont police(const QString &nom) const
    {
        const Police defaut = m_modele.polices.value(QStringLiteral("normal"));
        const Police pol = m_modele.polices.value(nom.isEmpty() ? QStringLiteral("normal") : nom, defaut);
        QFont f(pol.face);
        f.setPointSizeF(pol.taille);
        f.setBold(pol.gras);
        f.setItalic(pol.italique);
        return f;
    }

    QColor couleur(const QString &nom) const
    {
        const Police defaut = m_modele.polices.value(QStringLiteral("normal"));
        return m_modele.polices.value(nom.isEmpty() ? QStringLiteral("normal") : nom, defaut).couleur;
    }

    QString texte(const Element &e, const Ligne &ligne, bool *vide) const
    {
        return Remplace(
            e.texte,
            [&](const QString &nom) {
                if (ligne.contains(nom))
                    return ligne.value(nom);
                if (m_donnees.entete.contains(nom))
                    return m_donnees.entete.value(nom);
                return m_speciaux.value(nom);
            },
            vide);
    }

    double largeur(const Element &e) const
    {
        return e.largeur > 0 ? m_p.mm(e.largeur) : std::max(0.0, m_largeur - m_p.mm(e.x));
    }

    static int drapeaux(const Element &e)
    {
        int a = Qt::AlignTop;
        a |= e.alignement == Alignement::Centre ? Qt::AlignHCenter
                                                 : (e.alignement == Alignement::Droite ? Qt::AlignRight : Qt::AlignLeft);
        if (e.retour)
            a |= Qt::TextWordWrap;
        return a;
    }

    bool present(const Element &e, const Ligne &ligne) const
    {
        if (!e.masqueSiVide)
            return true;
        bool vide = false;
        texte(e, ligne, &vide);
        return !vide;
    }

    double hauteurElement(const Element &e, const Ligne &ligne) const
    {
        if (e.genre == Element::Genre::Trait)
            return m_p.mm(e.y) + 1;
        if (e.genre == Element::Genre::Cadre && e.hauteur <= 0)
            return 0; // it follows the band's height
        double h = m_p.mm(e.hauteur);
        if (e.genre == Element::Genre::Texte) {
            const QFontMetricsF fm(police(e.police), &m_p.peripherique());
            double besoin = fm.height();
            if (e.retour)
                besoin = fm.boundingRect(QRectF(0, 0, largeur(e), 1e7), drapeaux(e), texte(e, ligne, nullptr)).height();
            h = std::max(h, besoin);
        }
        return m_p.mm(e.y) + h;
    }

    double hauteur(const Bande &b, const Ligne &ligne) const
    {
        double h = b.vide() ? 0 : m_p.mm(b.hauteur);
        for (const Element &e : b.elements) {
            if (present(e, ligne))
                h = std::max(h, hauteurElement(e, ligne));
        }
        return h;
    }

    void dessine(const Bande &b, const Ligne &ligne, double y, double h, bool alterne)
    {
        QPainter &pt = m_p.painter();
        if (alterne && b.fondAlterne.isValid())
            pt.fillRect(QRectF(m_gauche, y, m_largeur, h), b.fondAlterne);
        for (const Element &e : b.elements) {
            if (!present(e, ligne))
                continue;
            const double haut = y + m_p.mm(e.y);
            const double hauteurRect = e.genre == Element::Genre::Cadre && e.hauteur <= 0
                                           ? h - m_p.mm(e.y) - m_p.mm(1)
                                           : hauteurElement(e, ligne) - m_p.mm(e.y);
            const QRectF rect(m_gauche + m_p.mm(e.x), haut, largeur(e), hauteurRect);
            QPen stylo(couleur(e.police));
            stylo.setWidthF(m_p.mm(0.25));
            pt.setPen(stylo);
            pt.setBrush(Qt::NoBrush);
            switch (e.genre) {
            case Element::Genre::Trait:
                pt.drawLine(QPointF(rect.left(), haut), QPointF(rect.right(), haut));
                break;
            case Element::Genre::Cadre:
                if (e.fond.isValid())
                    pt.fillRect(rect, e.fond);
                pt.drawRect(rect);
                break;
            case Element::Genre::Texte: {
                if (e.fond.isValid())
                    pt.fillRect(rect, e.fond);
                const QFont f = police(e.police);
                pt.setFont(f);
                QString t = texte(e, ligne, nullptr);
                if (!e.retour)
                    t = QFontMetricsF(f, &m_p.peripherique()).elidedText(t, Qt::ElideRight, rect.width());
                pt.drawText(rect, drapeaux(e), t);
                break;
            }
            }
        }
    }

    void debutPage()
    {
        ++m_page;
        m_speciaux.insert(QStringLiteral("page"), QString::number(m_page));
        m_y = m_haut;
        const double h = hauteur(m_modele.entetePage, {});
        if (m_dessine && h > 0)
            dessine(m_modele.entetePage, {}, m_y, h, false);
        m_y += h;
        m_debutContenu = m_y;
    }

    void finPage()
    {
        const double h = hauteur(m_modele.piedPage, {});
        if (m_dessine && h > 0)
            dessine(m_modele.piedPage, {}, m_basPage - h, h, false);
    }

    bool saut()
    {
        finPage();
        if (m_dessine && !m_p.nouvellePage())
            return false;
        debutPage();
        return true;
    }

    // Places a band at the current height, on a new page when it (and `garde`, the height
    // that must follow it on the same page) does not fit; a band taller than a page is
    // placed on a fresh page and cut by its bottom.
    bool place(const Bande &b, const Ligne &ligne, bool alterne = false, double garde = 0)
    {
        if (b.vide())
            return true;
        const double h = hauteur(b, ligne);
        if (m_y + h + garde > m_basContenu && m_y > m_debutContenu && !saut())
            return false;
        if (m_dessine)
            dessine(b, ligne, m_y, h, alterne);
        m_y += h;
        return true;
    }
};

const QHash<QString, QPageSize::PageSizeId> &Papiers()
{
    static const QHash<QString, QPageSize::PageSizeId> p{
        {QStringLiteral("A3"), QPageSize::A3}, {QStringLiteral("A4"), QPageSize::A4},
        {QStringLiteral("A5"), QPageSize::A5}, {QStringLiteral("Letter"), QPageSize::Letter},
        {QStringLiteral("Legal"), QPageSize::Legal}};
    return p;
}

} // namespace

std::optional<Modele> LitModele(const QString &chemin, QString *erreur)
{
    const auto echec = [&](const QString &raison) -> std::optional<Modele> {
        if (erreur)
            *erreur = QStringLiteral("Le modèle d'impression « %1 » est illisible : %2.").arg(chemin, raison);
        return std::nullopt;
    };
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Le modèle d'impression « %1 » est introuvable.").arg(chemin);
        return std::nullopt;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError)
        return echec(QStringLiteral("%1 (caractère %2)").arg(pe.errorString()).arg(pe.offset));
    if (!doc.isObject())
        return echec(QStringLiteral("un objet est attendu"));
    const QJsonObject o = doc.object();
    Lecteur l;
    Modele m;
    const QStringList bandes{QStringLiteral("titreEtat"),    QStringLiteral("entetePage"), QStringLiteral("enteteGroupe"),
                             QStringLiteral("detail"),       QStringLiteral("piedGroupe"), QStringLiteral("resume"),
                             QStringLiteral("piedPage"),     QStringLiteral("sansLigne")};
    QStringList cles{QStringLiteral("titre"), QStringLiteral("papier"), QStringLiteral("orientation"),
                     QStringLiteral("marges"), QStringLiteral("polices"), QStringLiteral("groupe"),
                     QStringLiteral("liaison")};
    cles += bandes;
    if (!l.verifieCles(o, cles, QStringLiteral("le modèle")))
        return echec(l.erreur);
    m.titre = o.value(QStringLiteral("titre")).toString();
    const QString papier = o.value(QStringLiteral("papier")).toString(QStringLiteral("A4"));
    if (!Papiers().contains(papier))
        return echec(QStringLiteral("papier « %1 » inconnu").arg(papier));
    m.papier = Papiers().value(papier);
    const QString orientation = o.value(QStringLiteral("orientation")).toString(QStringLiteral("portrait"));
    if (orientation != QLatin1String("portrait") && orientation != QLatin1String("paysage"))
        return echec(QStringLiteral("orientation « %1 » inconnue").arg(orientation));
    m.orientation = orientation == QLatin1String("paysage") ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (o.contains(QStringLiteral("marges"))) {
        const QJsonArray a = o.value(QStringLiteral("marges")).toArray();
        if (a.size() != 4)
            return echec(QStringLiteral("quatre marges sont attendues (gauche, haut, droite, bas)"));
        m.marges = QMarginsF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
    }
    m.polices.insert(QStringLiteral("normal"), Police{});
    const QJsonObject polices = o.value(QStringLiteral("polices")).toObject();
    for (auto it = polices.begin(); it != polices.end(); ++it) {
        Police p = m.polices.value(QStringLiteral("normal"));
        if (!l.police(it.value().toObject(), p, QStringLiteral("la police « %1 »").arg(it.key())))
            return echec(l.erreur);
        m.polices.insert(it.key(), p);
    }
    m.groupe = o.value(QStringLiteral("groupe")).toString();
    m.liaison = o.value(QStringLiteral("liaison")).toString();
    if (!m.liaison.isEmpty() && m.liaison != QLatin1String("movie"))
        return echec(QStringLiteral("liaison « %1 » inconnue").arg(m.liaison));
    Bande *cibles[] = {&m.titreEtat, &m.entetePage, &m.enteteGroupe, &m.detail,
                       &m.piedGroupe, &m.resume, &m.piedPage, &m.sansLigne};
    for (qsizetype i = 0; i < bandes.size(); ++i) {
        if (!l.bande(o.value(bandes.at(i)), *cibles[i], QStringLiteral("la bande « %1 »").arg(bandes.at(i))))
            return echec(l.erreur);
    }
    for (const Bande *b : cibles) {
        for (const Element &e : b->elements) {
            if (!e.police.isEmpty() && !m.polices.contains(e.police))
                return echec(QStringLiteral("police « %1 » non déclarée").arg(e.police));
        }
    }
    return m;
}

QString Remplit(const QString &texte, const Ligne &ligne, const Ligne &entete, const Ligne &speciaux)
{
    return Remplace(
        texte,
        [&](const QString &nom) {
            if (ligne.contains(nom))
                return ligne.value(nom);
            if (entete.contains(nom))
                return entete.value(nom);
            return speciaux.value(nom);
        },
        nullptr);
}

void PrepareImprimante(const Modele &modele, Printer &p)
{
    p.setPapier(modele.papier);
    p.setOrientation(modele.orientation);
    if (!modele.titre.isEmpty())
        p.setTitre(modele.titre);
}

bool DessineEtat(const Modele &modele, const Donnees &donnees, Printer &p)
{
    Mise compte(modele, donnees, p, false);
    compte.deroule();
    Mise mise(modele, donnees, p, true);
    mise.setPages(compte.pages());
    return mise.deroule();
}

} // namespace Impression
