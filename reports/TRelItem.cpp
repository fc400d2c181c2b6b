/*
 * Turns layout words into new items and lets each kind of item list its properties to a visitor,
 * so that one list serves both the reading and the writing of a layout. A derived Propriedades
 * calls its base first and then adds its own, which also fixes their order on a written line. The
 * writer leaves out a value equal to the default given here and the reader leaves an absent
 * property alone, so that default must match the value the item is constructed with.
 */
#include "reports/TRelItem.h"

#include "reports/TRelCodigoBarras.h"
#include "reports/TRelPropriedades.h"
#include "reports/TRelSubRelatorio.h"

TRelItem::~TRelItem() = default;

// Looks the word up in a fixed table of creators, with an exact, case-sensitive comparison. The
// writer puts Tipo() in the file, so a class's word here must be the one its Tipo() returns, or a
// saved layout would not read back.
std::unique_ptr<TRelItem> TRelItem::Criar(const QString &pTipo)
{
    struct TFabrica {
        const char *Tipo;
        std::unique_ptr<TRelItem> (*Criar)();
    };
    static constexpr TFabrica kFabricas[] = {
        {"texto", [] { return std::unique_ptr<TRelItem>(new TRelTexto); }},
        {"memo", [] { return std::unique_ptr<TRelItem>(new TRelMemo); }},
        {"forma", [] { return std::unique_ptr<TRelItem>(new TRelForma); }},
        {"imagem", [] { return std::unique_ptr<TRelItem>(new TRelImagem); }},
        {"codigo-barras", [] { return std::unique_ptr<TRelItem>(new TRelCodigoBarras); }},
        {"qrcode", [] { return std::unique_ptr<TRelItem>(new TRelQRCode); }},
        {"subrelatorio", [] { return std::unique_ptr<TRelItem>(new TRelSubRelatorio); }},
        {"regiao", [] { return std::unique_ptr<TRelItem>(new TRelRegiao); }},
    };
    for (const TFabrica &f : kFabricas)
        if (pTipo == QLatin1String(f.Tipo))
            return f.Criar();
    return nullptr;
}

void TRelItem::SetPosicao(double pX, double pY, double pLargura, double pAltura)
{
    FX = pX;
    FY = pY;
    FLargura = pLargura;
    FAltura = pAltura;
}

void TRelItem::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Texto("nome", FNome);
    pVisitante.Real("x", FX, 0);
    pVisitante.Real("y", FY, 0);
    pVisitante.Real("largura", FLargura, 0);
    pVisitante.Real("altura", FAltura, 0);
    pVisitante.Logico("visivel", FVisivel, true);
    pVisitante.Texto("regiao", FRegiao);
}

void TRelItemDados::Propriedades(TRelVisitante &pVisitante)
{
    TRelItem::Propriedades(pVisitante);
    pVisitante.Texto("texto", FTexto);
    pVisitante.Texto("pipeline", FPipeline);
    pVisitante.Texto("campo", FCampo);
    pVisitante.Texto("expressao", FExpressao);
    pVisitante.Texto("formato", FFormato);
}

// One flag gives both starting values: a memo wraps and stretches, a plain text does neither.
TRelTexto::TRelTexto(bool pMemo) : FMemo(pMemo), FQuebraLinha(pMemo), FEsticar(pMemo) {}

void TRelTexto::Propriedades(TRelVisitante &pVisitante)
{
    TRelItemDados::Propriedades(pVisitante);
    pVisitante.Enum("alinhamento", FAlinhamento, kRelAlinhamentos, TRelAlinhamento::Esquerda);
    pVisitante.Enum("alinhamento-vertical", FAlinhamentoVertical, kRelAlinhamentosVerticais,
                    TRelAlinhamentoVertical::Topo);
    // The default is FMemo, not a constant: a wrapping memo writes nothing, while a wrapping plain
    // text writes quebra-linha=sim.
    pVisitante.Logico("quebra-linha", FQuebraLinha, FMemo);
    pVisitante.Logico("esticar", FEsticar, FMemo);
    pVisitante.Logico("esticar-com-banda", FEsticarComBanda, false);
    pVisitante.Real("margem", FMargem, 0);
    pVisitante.Inteiro("rotacao", FRotacao, 0);
    pVisitante.Cor("fundo", FFundo, QColor());
    pVisitante.Lados("bordas", FBordas);
    pVisitante.Cor("cor-borda", FCorBorda, QColor(Qt::black));
    pVisitante.Real("espessura-borda", FEspessuraBorda, 0.2);
    pVisitante.Fonte(FFonte);
}

void TRelForma::Propriedades(TRelVisitante &pVisitante)
{
    TRelItem::Propriedades(pVisitante);
    pVisitante.Enum("forma", FForma, kRelTiposForma, TRelTipoForma::Retangulo);
    pVisitante.Cor("cor-linha", FCorLinha, QColor(Qt::black));
    pVisitante.Real("espessura", FEspessura, 0.2);
    pVisitante.Enum("estilo-linha", FEstiloLinha, kRelEstilosLinha, TRelEstiloLinha::Solida);
    pVisitante.Cor("preenchimento", FPreenchimento, QColor());
    pVisitante.Real("raio", FRaio, 2);
}

// Drops the decoded picture with the old bytes, so the next ImagemFixa decodes the new ones.
void TRelImagem::SetDados(const QByteArray &pValue)
{
    FDados = pValue;
    FDecodificada = false;
    FImagem = QImage();
}

QImage TRelImagem::ImagemFixa() const
{
    // The flag, not a null image, tells that decoding was done, so empty or undecodable bytes give
    // a null image without being tried again on each call.
    if (!FDecodificada) {
        FImagem = FDados.isEmpty() ? QImage() : QImage::fromData(FDados);
        FDecodificada = true;
    }
    return FImagem;
}

void TRelImagem::Propriedades(TRelVisitante &pVisitante)
{
    TRelItem::Propriedades(pVisitante);
    pVisitante.Texto("pipeline", FPipeline);
    pVisitante.Texto("campo", FCampo);
    pVisitante.Enum("ajuste", FAjuste, kRelAjustesImagem, TRelAjusteImagem::Esticar);
    pVisitante.Logico("centralizar", FCentralizar, true);
    // The visitor works on a copy, so that bytes it changed go through SetDados and discard the
    // decoded picture; unchanged bytes, as when writing, keep it.
    QByteArray lDados = FDados;
    pVisitante.Bytes("dados", lDados);
    if (lDados != FDados)
        SetDados(lDados);
}
