#include "JaqMultiDessin.h"

#include "Surface.h"

namespace Jaquettes {

ResultatJaqMulti ImprimJaquetteDvdTri(Surface &, Dao::Database &, const EtatJaqMulti &, bool papier)
{
    return {papier ? 1.0 : ZoomApercuMulti, {}, {}, {}};
}

ResultatJaqMulti ImprimJaquetteTri(Surface &, Dao::Database &, const EtatJaqMulti &e, bool papier)
{
    return {papier ? e.pourcent / 100.0 : ZoomApercuMulti, {}, {}, {}};
}

ResultatJaqMulti ImprimJaquetteBrMulti(Surface &, Dao::Database &, const EtatJaqMulti &, bool papier)
{
    return {papier ? 1.0 : ZoomApercuMulti, {}, {}, {}};
}

QSizeF FeuilleDvdTri(int, double zoom)
{
    return QSizeF(Surface::mmVersTwips(272), Surface::mmVersTwips(182)) * zoom;
}

QSizeF FeuilleTri(double zoom)
{
    return QSizeF(15750, 11400) * zoom;
}

QSizeF FeuilleBrMulti(int iBoitier, double zoom)
{
    return FeuilleDvdTri(iBoitier, zoom);
}

QImage ImageBobines()
{
    return {};
}

QImage ImageCentreJaqMulti(int)
{
    return {};
}

QImage LogoSupportJaqMulti(int)
{
    return {};
}

} // namespace Jaquettes
