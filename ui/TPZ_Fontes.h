#pragma once
#include <QString>
#include <QStringList>

// The fonts the screens name, mapped once to free fonts Debian ships: the
// Windows text faces to DejaVu Sans, the "Font Awesome 5 Pro" icon faces to
// Fork Awesome (fonts-fork-awesome), with the icons' code points translated.
class TPZ_Fontes {
public:
    TPZ_Fontes() = delete;

    // The family to ask Qt for; an unknown name is returned as it is.
    static QString Familia(const QString &pNomeFonte);
    // Light faces ("Segoe UI Light") map to a regular family with a light weight.
    static bool FamiliaLeve(const QString &pNomeFonte);
    static bool EhFonteIcones(const QString &pNomeFonte);
    // The Fork Awesome code point for a Font Awesome 5 one; one the icon font
    // lacks becomes the nearest free icon, or a question mark circle.
    static char32_t Glifo(char32_t pCodigo);
    static QString TextoGlifo(char32_t pCodigo);

    // The icon font file: the installed one, searched in pPastas first.
    static QString ArquivoFonteIcones(const QStringList &pPastas);
    static QString NomeArquivoFonteIcones();
    // Registers the file with Qt; false (and nothing registered) when absent.
    static bool RegistrarFonteIcones(const QString &pArquivo);
    static bool FonteIconesRegistrada();
    // The family name the registered icon font answers to.
    static QString FamiliaIcones();
};
