#include "impressao/TDOZuPosPrinter.h"

#include <QImage>

#include "TPZ_String.h"
#include "impressao/TFilaImpressaoRaw.h"
#include "rtl/Windows1252.h"
#include "uT_TipoComumException.h"

namespace {

using M = TDOZuPosPrinterModelo;

// The dialect families: most printers follow Epson's ESC/POS; Bematech, Daruma,
// Star and Diebold keep commands of their own.
enum class TFamilia { Texto, Epson, Bematech, Daruma, Star, Diebold };

TFamilia Familia(M pModelo)
{
    switch (pModelo) {
    case M::ppTexto:
        return TFamilia::Texto;
    case M::ppEscBematech:
        return TFamilia::Bematech;
    case M::ppEscDaruma:
        return TFamilia::Daruma;
    case M::ppEscPosStar:
        return TFamilia::Star;
    case M::ppEscDiebold:
        return TFamilia::Diebold;
    default:
        return TFamilia::Epson;
    }
}

QByteArray B(std::initializer_list<int> pBytes)
{
    QByteArray r;
    for (int b : pBytes)
        r.append(char(b));
    return r;
}

constexpr int ESC = 0x1B, GS = 0x1D, SI = 0x0F, DC2 = 0x12, LF = 0x0A;

struct TComandos {
    QByteArray Reset, CondOn, CondOff, NegOn, NegOff, ExpOn, ExpOff, AltOn, AltOff, Centro, Esquerda, Corte;
};

TComandos ComandosDe(TFamilia f)
{
    switch (f) {
    case TFamilia::Texto:
        return {};
    case TFamilia::Epson:
        return {B({ESC, '!', 0}), B({ESC, 'M', 1}), B({ESC, 'M', 0}), B({ESC, 'E', 1}), B({ESC, 'E', 0}),
                B({GS, '!', 0x10}), B({GS, '!', 0}), B({ESC, '!', 0x10}), B({ESC, '!', 0}),
                B({ESC, 'a', 1}), B({ESC, 'a', 0}), B({GS, 'V', 0})};
    case TFamilia::Bematech:
        return {B({ESC, '@'}), B({SI}), B({DC2}), B({ESC, 'E'}), B({ESC, 'F'}), B({ESC, 'W', 1}), B({ESC, 'W', 0}),
                B({ESC, 'd', 1}), B({ESC, 'd', 0}), B({ESC, 'a', 1}), B({ESC, 'a', 0}), B({ESC, 'w'})};
    case TFamilia::Daruma:
        return {B({ESC, '@'}), B({SI}), B({DC2}), B({ESC, 'E'}), B({ESC, 'F'}), B({ESC, 'W', 1}), B({ESC, 'W', 0}),
                B({ESC, 'w', 1}), B({ESC, 'w', 0}), B({ESC, 'j', 1}), B({ESC, 'j', 0}), B({ESC, 'm'})};
    case TFamilia::Star:
        return {B({ESC, '@'}), B({ESC, 'M'}), B({ESC, 'P'}), B({ESC, 'E'}), B({ESC, 'F'}), B({ESC, 'W', 1}),
                B({ESC, 'W', 0}), B({ESC, 'h', 1}), B({ESC, 'h', 0}), B({ESC, GS, 'a', 1}), B({ESC, GS, 'a', 0}),
                B({ESC, 'd', 2})};
    case TFamilia::Diebold:
        return {B({ESC, '@'}), B({SI}), B({DC2}), B({ESC, 'E'}), B({ESC, 'F'}), B({ESC, 'W', 1}), B({ESC, 'W', 0}),
                B({ESC, 'd', 1}), B({ESC, 'd', 0}), B({ESC, 'a', 1}), B({ESC, 'a', 0}), B({ESC, 'w'})};
    }
    return {};
}

// The tags, longest first where one is the start of another.
const char *const kTags[] = {"</corte_total>", "</fn>", "</ce>", "</ae>", "<bmp>", "</c>", "</n>", "</e>", "</a>",
                             "<c>", "<n>", "<e>", "<a>"};

}  // namespace

QByteArray TDOZuPosPrinter::Comando(TDOZuPosPrinterModelo pModelo, const QString &pTag)
{
    const TComandos c = ComandosDe(Familia(pModelo));
    if (pTag == QLatin1String("</fn>"))
        return c.Reset;
    if (pTag == QLatin1String("<c>"))
        return c.CondOn;
    if (pTag == QLatin1String("</c>"))
        return c.CondOff;
    if (pTag == QLatin1String("<n>"))
        return c.NegOn;
    if (pTag == QLatin1String("</n>"))
        return c.NegOff;
    if (pTag == QLatin1String("<e>"))
        return c.ExpOn;
    if (pTag == QLatin1String("</e>"))
        return c.ExpOff;
    if (pTag == QLatin1String("<a>"))
        return c.AltOn;
    if (pTag == QLatin1String("</a>"))
        return c.AltOff;
    if (pTag == QLatin1String("</ce>"))
        return c.Centro;
    if (pTag == QLatin1String("</ae>"))
        return c.Esquerda;
    if (pTag == QLatin1String("</corte_total>"))
        return c.Corte.isEmpty() ? QByteArray() : B({LF, LF, LF}) + c.Corte;
    return {};
}

QByteArray TDOZuPosPrinter::Bitmap(TDOZuPosPrinterModelo pModelo, const QString &pArquivo)
{
    if (Familia(pModelo) == TFamilia::Texto)
        return {};
    QImage lImagem(pArquivo);
    if (lImagem.isNull())
        return {};
    lImagem = lImagem.convertToFormat(QImage::Format_Grayscale8);
    const int w = lImagem.width(), h = lImagem.height();
    const int lBytesLinha = (w + 7) / 8;
    // GS v 0: raster bit image, one bit a dot, dark below the luminosity threshold.
    QByteArray r = B({GS, 'v', '0', 0, lBytesLinha & 0xFF, (lBytesLinha >> 8) & 0xFF, h & 0xFF, (h >> 8) & 0xFF});
    for (int y = 0; y < h; ++y) {
        const uchar *lLinha = lImagem.constScanLine(y);
        for (int bx = 0; bx < lBytesLinha; ++bx) {
            uchar v = 0;
            for (int k = 0; k < 8; ++k) {
                const int x = bx * 8 + k;
                if (x < w && lLinha[x] < 127)
                    v |= uchar(0x80 >> k);
            }
            r.append(char(v));
        }
    }
    return r;
}

QByteArray TDOZuPosPrinter::Traduzir(const QString &pTexto) const
{
    QByteArray r;
    const bool lPagina1252 = FPaginaCodigo == TDOZuPosPaginaCodigo::pc1252;
    const TFamilia f = Familia(FModelo);
    if (f == TFamilia::Epson)
        r += lPagina1252 ? B({ESC, '@', ESC, 't', 16}) : B({ESC, '@'});
    else if (f != TFamilia::Texto)
        r += B({ESC, '@'});
    QString lTrecho;
    auto lDescarregar = [&] {
        if (lTrecho.isEmpty())
            return;
        r += lPagina1252 ? ToWindows1252(lTrecho) : ToWindows1252(TPZ_String::SemAcento(lTrecho));
        lTrecho.clear();
    };
    qsizetype i = 0;
    while (i < pTexto.size()) {
        if (pTexto.at(i) == QLatin1Char('<')) {
            const char *lAchada = nullptr;
            for (const char *t : kTags)
                if (pTexto.mid(i, qstrlen(t)).compare(QLatin1String(t), Qt::CaseInsensitive) == 0) {
                    lAchada = t;
                    break;
                }
            if (lAchada) {
                lDescarregar();
                const QString lTag = QString::fromLatin1(lAchada);
                i += lTag.size();
                if (lTag == QLatin1String("<bmp>")) {
                    const qsizetype lFim = pTexto.indexOf(QLatin1String("</bmp>"), i, Qt::CaseInsensitive);
                    const QString lArquivo = pTexto.mid(i, lFim < 0 ? -1 : lFim - i).trimmed();
                    r += Bitmap(FModelo, lArquivo);
                    i = lFim < 0 ? pTexto.size() : lFim + 6;
                } else {
                    r += Comando(FModelo, lTag);
                }
                continue;
            }
        }
        lTrecho += pTexto.at(i);
        ++i;
    }
    lDescarregar();
    return r;
}

void TDOZuPosPrinter::Imprimir(const QString &pTexto, int pCopias)
{
    if (!FAtivo)
        throw TExceptionErroInterno(QStringLiteral("A impressora não foi ativada."));
    QString lFila = FPorta;
    if (lFila.startsWith(QLatin1String("raw:"), Qt::CaseInsensitive))
        lFila = lFila.mid(4);
    TFilaImpressaoRaw::Enviar(Traduzir(pTexto), lFila, QStringLiteral("Zelnar"), pCopias);
}
