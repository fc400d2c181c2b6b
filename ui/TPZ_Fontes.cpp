#include "TPZ_Fontes.h"

#include <QFile>
#include <QFontDatabase>

namespace {

struct TMapaFonte {
    const char *Nome;
    const char *Familia;
    bool Leve;
};

// Only names the screens use; anything else goes to Qt as written.
constexpr TMapaFonte kFontes[] = {
    {"Tahoma", "DejaVu Sans", false},
    {"Segoe UI", "DejaVu Sans", false},
    {"Segoe UI Light", "DejaVu Sans", true},
    {"Segoe UI Semibold", "DejaVu Sans", false},
    {"MS Sans Serif", "DejaVu Sans", false},
    {"Arial", "DejaVu Sans", false},
    {"Verdana", "DejaVu Sans", false},
    {"Courier New", "DejaVu Sans Mono", false},
    {"Consolas", "DejaVu Sans Mono", false},
};

constexpr const char *kFontesIcones[] = {
    "Font Awesome 5 Pro Solid", "Font Awesome 5 Pro", "Font Awesome 5 Pro Light",
    "Font Awesome 5 Pro Regular", "Font Awesome 5 Brands",
};

struct TMapaGlifo {
    char32_t FontAwesome5;
    char32_t ForkAwesome;
};

// Font Awesome 5 code points above the 4.x range, to the nearest Fork Awesome icon.
constexpr TMapaGlifo kGlifos[] = {
    {0xF4B2, 0xF03A},  // list icon of the icon-list link -> list
    {0xF4AD, 0xF27A},  // comment-dots -> commenting
    {0xF3C5, 0xF041},  // map-marker-alt -> map-marker
    {0xF2ED, 0xF1F8},  // trash-alt -> trash
    {0xF304, 0xF040},  // pen -> pencil
    {0xF3FA, 0xF0A1},  // bullhorn variants -> bullhorn
    {0xF47D, 0xF2C2},  // id-card-alt -> id-card
    {0xF4FF, 0xF0C0},  // user-friends -> users
    {0xF56E, 0xF045},  // file-export -> share-square-o
    {0xF7D9, 0xF0AD},  // tools -> wrench
    {0xF865, 0xF002},  // the grid's search link -> search
};

// The Fork Awesome 1.2 range: everything below this comes from Font Awesome 4.7.
constexpr char32_t kUltimoGlifo = 0xF35F;
constexpr char32_t kGlifoDesconhecido = 0xF29C;  // question-circle-o

QString &FamiliaRegistrada()
{
    static QString lFamilia;
    return lFamilia;
}

}  // namespace

QString TPZ_Fontes::Familia(const QString &pNomeFonte)
{
    if (EhFonteIcones(pNomeFonte))
        return FamiliaIcones();
    for (const TMapaFonte &m : kFontes)
        if (pNomeFonte.compare(QLatin1String(m.Nome), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.Familia);
    return pNomeFonte;
}

bool TPZ_Fontes::FamiliaLeve(const QString &pNomeFonte)
{
    for (const TMapaFonte &m : kFontes)
        if (pNomeFonte.compare(QLatin1String(m.Nome), Qt::CaseInsensitive) == 0)
            return m.Leve;
    return false;
}

bool TPZ_Fontes::EhFonteIcones(const QString &pNomeFonte)
{
    for (const char *lNome : kFontesIcones)
        if (pNomeFonte.compare(QLatin1String(lNome), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

char32_t TPZ_Fontes::Glifo(char32_t pCodigo)
{
    for (const TMapaGlifo &m : kGlifos)
        if (m.FontAwesome5 == pCodigo)
            return m.ForkAwesome;
    if (pCodigo >= 0xF000 && pCodigo <= kUltimoGlifo)
        return pCodigo;
    return kGlifoDesconhecido;
}

QString TPZ_Fontes::TextoGlifo(char32_t pCodigo)
{
    const char32_t lGlifo = Glifo(pCodigo);
    return QString::fromUcs4(&lGlifo, 1);
}

QString TPZ_Fontes::NomeArquivoFonteIcones()
{
    return QStringLiteral("forkawesome-webfont.ttf");
}

QString TPZ_Fontes::ArquivoFonteIcones(const QStringList &pPastas)
{
    QStringList lPastas = pPastas;
    lPastas << QStringLiteral("/usr/share/fonts/truetype/fork-awesome")
            << QStringLiteral("/usr/share/fonts-fork-awesome/fonts");
    for (const QString &lPasta : lPastas) {
        const QString lArquivo = lPasta + QLatin1Char('/') + NomeArquivoFonteIcones();
        if (!lPasta.isEmpty() && QFile::exists(lArquivo))
            return lArquivo;
    }
    return QString();
}

bool TPZ_Fontes::RegistrarFonteIcones(const QString &pArquivo)
{
    if (FonteIconesRegistrada())
        return true;  // once per process: a second start-up must not add the face again
    QFile lArquivo(pArquivo);
    if (pArquivo.isEmpty() || !lArquivo.open(QIODevice::ReadOnly))
        return false;
    // From memory: the face must not depend on the file staying where it was.
    const int lId = QFontDatabase::addApplicationFontFromData(lArquivo.readAll());
    if (lId < 0)
        return false;
    const QStringList lFamilias = QFontDatabase::applicationFontFamilies(lId);
    if (lFamilias.isEmpty())
        return false;
    FamiliaRegistrada() = lFamilias.first();
    return true;
}

bool TPZ_Fontes::FonteIconesRegistrada()
{
    return !FamiliaRegistrada().isEmpty();
}

QString TPZ_Fontes::FamiliaIcones()
{
    // Unregistered, Qt falls back to its default family and the glyph shows as a box.
    return FamiliaRegistrada().isEmpty() ? QStringLiteral("ForkAwesome") : FamiliaRegistrada();
}
