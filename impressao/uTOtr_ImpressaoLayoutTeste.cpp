/*
 * Runs a trial print from settings the caller makes beforehand: a model, a range of models, a
 * dynamic report or a text layout. Each print path looks up a sample order anew, keeps it in FID
 * so that ID() can report it afterwards, and stops with a message when there is none. The order
 * then goes to the print port, the report viewer or a layout object. The public print methods do
 * their work inside ComoErroInterno, directly or through ImprimirDinamicoCom, so a validation
 * failure changes its type on the way out.
 */
#include "impressao/uTOtr_ImpressaoLayoutTeste.h"

#include <exception>
#include <functional>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "impressao/uTOtr_PrintLayOutPedido.h"
#include "pedido/TPortaImpressaoPedido.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_TipoComumException.h"

namespace {

// Every failure leaves as an internal error carrying its message.
void ComoErroInterno(const std::function<void()> &pAcao)
{
    // An internal error is caught first and rethrown as it is, so nested wrappers, as when
    // ImprimirDinamico reaches ImprimirDinamicoCom, do not build it a second time.
    try {
        pAcao();
    } catch (const TExceptionErroInterno &) {
        throw;
    } catch (const Exception &e) {
        throw TExceptionErroInterno(e.Message());
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(QString::fromUtf8(e.what()));
    }
}

// The numbered sales or quote printouts are not installed (their port is unset).
[[noreturn]] void SemModelos()
{
    throw TExceptionErroInterno(QStringLiteral("Modelos de impressão de pedido ainda não disponíveis"));
}

}  // namespace

TOtr_ImpressaoLayoutTeste::TOtr_ImpressaoLayoutTeste(TComponent *AOwner) : TComponent(AOwner), FID(Variant::Null()) {}

Variant TOtr_ImpressaoLayoutTeste::PedidoAmostra()
{
    // STATUS <> 3 also leaves out orders whose STATUS is null, because SQL does not take that
    // comparison as true.
    return TBaseDadosPadrao::BD()->GetLookup(
        Variant(0), QStringLiteral("TP.TIPO"), QStringLiteral("PEDIDO P inner join TIPO_PEDIDO TP on TP.ID = P.FK_TIPO_PEDIDO"),
        QStringLiteral("P.ID"), QStringLiteral("P.TOTAL_PEDIDO > 0 and P.STATUS <> 3"), nullptr, false);
}

void TOtr_ImpressaoLayoutTeste::ImprimirModelo(TModeloImp pModelo)
{
    ComoErroInterno([&] {
        // A nonzero FModeloID is required even with FTodos set, although the range then ignores
        // its value.
        if (FModeloID == 0)
            throw TExceptionErroInterno(QStringLiteral("Modelo não encontrado!"));
        if (pModelo == TMod_Venda)
            ImprimirModeloVenda();
        else if (pModelo == TMod_Orcamento)
            ImprimirModeloOrcamento();
    });
}

void TOtr_ImpressaoLayoutTeste::ImprimirModeloVenda()
{
    FID = PedidoAmostra();
    if (FID.IsNull() || FID.IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum Pedido foi encontrado para imprimir o Modelo!"));
    if (!TPortaImpressaoPedido::TemImprimirModelo())
        SemModelos();
    // One model, or every model from 1 up to the highest, each on the sample order.
    const qint32 lPrimeiro = FTodos ? 1 : FModeloID;
    // With FTodos and FMaxModelo 3 the loop prints models 1, 2 and 3; with FMaxModelo still 0 it
    // prints nothing and raises no error.
    const qint32 lUltimo = FTodos ? FMaxModelo : FModeloID;
    for (qint32 m = lPrimeiro; m <= lUltimo; ++m)
        TPortaImpressaoPedido::ImprimirModelo({FID.AsInteger()}, m, 0);
}

void TOtr_ImpressaoLayoutTeste::ImprimirModeloOrcamento()
{
    FID = PedidoAmostra();
    if (FID.IsNull() || FID.IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum Pedido foi encontrado para imprimir o Modelo!"));
    if (!TPortaImpressaoPedido::TemImprimirOrcamento())
        SemModelos();
    // Without FTodos both ends are FModeloID: model 4 gives the range 4 to 4, a single print.
    const qint32 lPrimeiro = FTodos ? 1 : FModeloID;
    const qint32 lUltimo = FTodos ? FMaxModelo : FModeloID;
    for (qint32 m = lPrimeiro; m <= lUltimo; ++m)
        TPortaImpressaoPedido::ImprimirOrcamento({FID.AsInteger()}, m, 0);
}

void TOtr_ImpressaoLayoutTeste::ImprimirDinamico(TModeloImp pDinamico)
{
    ComoErroInterno([&] {
        if (FDinamicoID == 0)
            throw TExceptionErroInterno(QStringLiteral("Modelo Dinâmico não encontrado!"));
        if (pDinamico == TMod_Venda)
            ImprimirDinamicoVenda();
        else if (pDinamico == TMod_Orcamento)
            ImprimirDinamicoOrcamento();
    });
}

void TOtr_ImpressaoLayoutTeste::ImprimirDinamicoCom(const QString &pCaption)
{
    // The wrapper at this level also covers direct calls to the public Venda and Orcamento
    // methods, which do not pass through ImprimirDinamico.
    ComoErroInterno([&] {
        FID = PedidoAmostra();
        if (FID.IsNull() || FID.IsEmpty())
            throw TExceptionValidacao(QStringLiteral("Nenhum Pedido foi encontrado para imprimir o Modelo Dinâmico!"));
        TRel_VisualizadorDinamico::SetReportForm(FDinamicoID, {FID, Variant(QStringLiteral("0"))}, pCaption);
    });
}

void TOtr_ImpressaoLayoutTeste::ImprimirDinamicoVenda()
{
    ImprimirDinamicoCom(QStringLiteral("Pedido de Venda"));
}

void TOtr_ImpressaoLayoutTeste::ImprimirDinamicoOrcamento()
{
    ImprimirDinamicoCom(QStringLiteral("Orçamento de Pedido"));
}

void TOtr_ImpressaoLayoutTeste::ImprimirLayout(qint32 pLayout)
{
    ComoErroInterno([&] {
        FID = PedidoAmostra();
        if (FID.IsNull() || FID.IsEmpty())
            throw TExceptionValidacao(QStringLiteral("Nenhum Pedido foi encontrado para imprimir o Layout!"));
        // A local object, so it is destroyed when the lambda ends, also when Imprimir throws.
        TOtr_PrintLayOutPedido lLayout(nullptr, false);
        lLayout.SetPreview(true);
        lLayout.SetSetup(true);
        lLayout.SetRecalcular(false);
        lLayout.SetLayOut(pLayout);
        lLayout.SetPedido(FID.AsInteger());
        lLayout.Imprimir();
    });
}
