/*
 * Turns text into the rectangles of a symbol, through zint for the linear barcodes and libqrencode
 * for QR codes. Both encoders measure in modules, not in page units: a barcode is as wide as its
 * modules and 1 high, a QR code is n by n, so whoever draws it has to scale it. Empty data gives
 * an empty symbol without an error, and a failed encoding gives one with Erro filled and no
 * modules. Turning is a separate step that works on a finished symbol.
 */
#include "reports/TRelCodigoBarras.h"

#include <qrencode.h>
#include <zint.h>

#include <memory>

#include "reports/TRelPropriedades.h"

namespace {

// A zint symbol has to be released by zint itself; as the unique_ptr's deleter this covers each
// return of Codificar.
struct TLiberarSimbolo {
    void operator()(zint_symbol *p) const { ZBarcode_Delete(p); }
};

int SimbologiaZint(TRelSimbologia pSimbologia)
{
    switch (pSimbologia) {
    case TRelSimbologia::Code128: return BARCODE_CODE128;
    case TRelSimbologia::Code39: return BARCODE_CODE39;
    case TRelSimbologia::EAN13: return BARCODE_EANX;
    case TRelSimbologia::Interleaved2of5: return BARCODE_C25INTER;
    }
    return BARCODE_CODE128;
}

}  // namespace

void TRelCodigoBarras::Propriedades(TRelVisitante &pVisitante)
{
    TRelItemDados::Propriedades(pVisitante);
    pVisitante.Enum("simbologia", FSimbologia, kRelSimbologias, TRelSimbologia::Code128);
    pVisitante.Real("barra-fina", FBarraFina, 0.254);
    pVisitante.Logico("digito-verificador", FDigitoVerificador, false);
    pVisitante.Logico("mostrar-texto", FMostrarTexto, false);
    pVisitante.Enum("alinhamento", FAlinhamento, kRelAlinhamentos, TRelAlinhamento::Esquerda);
    pVisitante.Fonte(FFonte);
    pVisitante.Inteiro("rotacao", FRotacao, 0);
}

TRelSimbolo TRelCodigoBarras::Girar(const TRelSimbolo &pSimbolo, int pRotacao)
{
    // An invalid symbol goes back as it came, so its Erro is kept.
    if (pRotacao == 0 || !pSimbolo.Valido())
        return pSimbolo;
    TRelSimbolo r;
    const double W = pSimbolo.Largura;
    const double H = pSimbolo.Altura;
    // Quarter turns swap width and height. The angle is expected to have passed RotacaoValida, as
    // the default case below is the one for 270.
    const bool lDeitado = pRotacao == 90 || pRotacao == 270;
    r.Largura = lDeitado ? H : W;
    r.Altura = lDeitado ? W : H;
    r.Modulos.reserve(pSimbolo.Modulos.size());
    // y grows downwards: a quarter turn to the left takes (x, y) to (y, W - x).
    for (const QRectF &m : pSimbolo.Modulos) {
        // The width or height is subtracted because another corner of the bar becomes its top
        // left. In a symbol 10 by 1, a bar at x 2 and 3 wide goes to (0, 5) sized 1 by 3 at 90, to
        // (5, 0) sized 3 by 1 at 180, and to (0, 2) sized 1 by 3 at 270.
        switch (pRotacao) {
        case 90: r.Modulos.emplace_back(m.y(), W - m.x() - m.width(), m.height(), m.width()); break;
        case 180: r.Modulos.emplace_back(W - m.x() - m.width(), H - m.y() - m.height(), m.width(), m.height()); break;
        default: r.Modulos.emplace_back(H - m.y() - m.height(), m.x(), m.height(), m.width()); break;
        }
    }
    return r;
}

TRelSimbolo TRelCodigoBarras::Codificar(TRelSimbologia pSimbologia, const QString &pDados, bool pDigitoVerificador)
{
    TRelSimbolo lSimbolo;
    if (pDados.isEmpty())
        return lSimbolo;
    std::unique_ptr<zint_symbol, TLiberarSimbolo> lZint(ZBarcode_Create());
    if (!lZint) {
        lSimbolo.Erro = QStringLiteral("sem memória para o código de barras");
        return lSimbolo;
    }
    lZint->symbology = SimbologiaZint(pSimbologia);
    // Zint's own text and margins are turned off, so that the symbol holds the bars alone.
    lZint->show_hrt = 0;
    lZint->whitespace_width = 0;
    lZint->border_width = 0;
    // Has to agree with the UTF-8 bytes passed below.
    lZint->input_mode = UNICODE_MODE;
    // option_2 depends on the symbology in zint, so it is set only for the two where 1 asks for a
    // check digit.
    if (pDigitoVerificador && (pSimbologia == TRelSimbologia::Code39 || pSimbologia == TRelSimbologia::Interleaved2of5))
        lZint->option_2 = 1;
    const QByteArray lBytes = pDados.toUtf8();
    const int lCodigo = ZBarcode_Encode_and_Buffer_Vector(
        lZint.get(), reinterpret_cast<const unsigned char *>(lBytes.constData()), lBytes.size(), 0);
    // Codes below ZINT_ERROR are warnings, and the symbol drawn with them is still used.
    if (lCodigo >= ZINT_ERROR || !lZint->vector) {
        lSimbolo.Erro = QString::fromUtf8(lZint->errtxt);
        return lSimbolo;
    }
    // The vector output is in its own units; the symbol's width in modules scales it.
    const double lFator = lZint->width > 0 ? double(lZint->vector->width) / lZint->width : 1;
    // Bars span the box's height: guard bars and heights of zint's drawing are not kept.
    for (const zint_vector_rect *r = lZint->vector->rectangles; r; r = r->next)
        lSimbolo.Modulos.emplace_back(r->x / lFator, 0, r->width / lFator, 1);
    lSimbolo.Largura = lZint->width;
    lSimbolo.Altura = 1;
    return lSimbolo;
}

void TRelQRCode::Propriedades(TRelVisitante &pVisitante)
{
    TRelItemDados::Propriedades(pVisitante);
    pVisitante.Enum("correcao", FCorrecao, kRelCorrecoesQR, TRelCorrecaoQR::M);
    pVisitante.Inteiro("margem", FMargem, 0);
}

TRelSimbolo TRelQRCode::Codificar(const QString &pDados, TRelCorrecaoQR pCorrecao)
{
    TRelSimbolo lSimbolo;
    if (pDados.isEmpty())
        return lSimbolo;
    // Indexed by the value of TRelCorrecaoQR, so both must keep the order L, M, Q, H.
    static constexpr QRecLevel kNiveis[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    const QByteArray lBytes = pDados.toUtf8();
    // Version 0 lets the library choose the smallest size that holds the data.
    QRcode *lQR = QRcode_encodeData(lBytes.size(), reinterpret_cast<const unsigned char *>(lBytes.constData()), 0,
                                    kNiveis[int(pCorrecao)]);
    if (!lQR) {
        lSimbolo.Erro = QStringLiteral("texto longo demais para um QR code");
        return lSimbolo;
    }
    const int n = lQR->width;
    // Runs of dark modules in a row become one rectangle: fewer shapes to draw.
    for (int y = 0; y < n; ++y) {
        int x = 0;
        while (x < n) {
            // Only the lowest bit tells dark from light; the others describe the module's role and
            // must be masked out.
            if (!(lQR->data[y * n + x] & 1)) {
                ++x;
                continue;
            }
            // A row of dark, dark, dark, light, dark gives two rectangles: x 0 with width 3, and x
            // 4 with width 1.
            const int lInicio = x;
            while (x < n && (lQR->data[y * n + x] & 1))
                ++x;
            lSimbolo.Modulos.emplace_back(lInicio, y, x - lInicio, 1);
        }
    }
    lSimbolo.Largura = n;
    lSimbolo.Altura = n;
    // The rectangles are copies, so the code can go now. It is a plain pointer: a return added
    // above this line would have to free it too.
    QRcode_free(lQR);
    return lSimbolo;
}
