#pragma once
#include <QRectF>
#include <QString>
#include <vector>

#include "reports/TRelItem.h"
#include "reports/TRelSimbolo.h"

enum class TRelSimbologia : quint8 { Code128, Code39, EAN13, Interleaved2of5 };
inline constexpr const char *kRelSimbologias[] = {"code128", "code39", "ean13", "i2of5"};

// A linear barcode through libzint: Code 128 (code set chosen per character
// run), Code 39, EAN-13 and Interleaved 2 of 5. The narrow bar keeps its
// width unless the symbol would not fit the box, when it narrows to fit.
class TRelCodigoBarras : public TRelItemDados {
public:
    const char *Tipo() const override { return "codigo-barras"; }
    TRelSimbologia Simbologia() const { return FSimbologia; }
    void SetSimbologia(TRelSimbologia pValue) { FSimbologia = pValue; }
    double BarraFina() const { return FBarraFina; }
    void SetBarraFina(double pValue) { FBarraFina = pValue; }
    // Code 39 and 2 of 5 may carry a check digit of their own.
    bool DigitoVerificador() const { return FDigitoVerificador; }
    void SetDigitoVerificador(bool pValue) { FDigitoVerificador = pValue; }
    // The data in text under the bars.
    bool MostrarTexto() const { return FMostrarTexto; }
    void SetMostrarTexto(bool pValue) { FMostrarTexto = pValue; }
    TRelFonte &Fonte() { return FFonte; }
    const TRelFonte &Fonte() const { return FFonte; }
    TRelAlinhamento Alinhamento() const { return FAlinhamento; }
    void SetAlinhamento(TRelAlinhamento pValue) { FAlinhamento = pValue; }
    // Degrees counter-clockwise: 90 reads from bottom to top, 270 from top to bottom.
    // The bars then run across the box's width and the symbol along its height.
    int Rotacao() const { return FRotacao; }
    void SetRotacao(int pValue) { FRotacao = pValue; }
    static bool RotacaoValida(int pRotacao) { return pRotacao == 0 || pRotacao == 90 || pRotacao == 180 || pRotacao == 270; }

    void Propriedades(TRelVisitante &pVisitante) override;

    static TRelSimbolo Codificar(TRelSimbologia pSimbologia, const QString &pDados, bool pDigitoVerificador = false);
    // The symbol turned counter-clockwise by a multiple of 90 degrees, in its own module units.
    static TRelSimbolo Girar(const TRelSimbolo &pSimbolo, int pRotacao);

private:
    TRelSimbologia FSimbologia = TRelSimbologia::Code128;
    double FBarraFina = 0.254;
    bool FDigitoVerificador = false;
    bool FMostrarTexto = false;
    TRelFonte FFonte;
    TRelAlinhamento FAlinhamento = TRelAlinhamento::Esquerda;
    int FRotacao = 0;
};

enum class TRelCorrecaoQR : quint8 { L, M, Q, H };
inline constexpr const char *kRelCorrecoesQR[] = {"L", "M", "Q", "H"};

// A QR code through libqrencode, square and centred in its box.
class TRelQRCode : public TRelItemDados {
public:
    const char *Tipo() const override { return "qrcode"; }
    TRelCorrecaoQR Correcao() const { return FCorrecao; }
    void SetCorrecao(TRelCorrecaoQR pValue) { FCorrecao = pValue; }
    // Blank modules around the symbol, inside the box.
    int Margem() const { return FMargem; }
    void SetMargem(int pValue) { FMargem = pValue; }

    void Propriedades(TRelVisitante &pVisitante) override;

    static TRelSimbolo Codificar(const QString &pDados, TRelCorrecaoQR pCorrecao);

private:
    TRelCorrecaoQR FCorrecao = TRelCorrecaoQR::M;
    int FMargem = 0;
};
