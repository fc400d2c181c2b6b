/*
 * Connects the printing classes to the ports through which the rest of the program asks for a
 * print. RegistrarFormulariosImpressao must run before the first such request. ImprimirPedido and
 * the lambdas build a fresh object for each call, so no setting carries over from one print to the
 * next.
 */
#include "impressao/forms/RegistrarFormulariosImpressao.h"

#include "TPortaImpressaoLayout.h"
#include "TRegistroFormularios.h"
#include "impressao/forms/TFrm_DoZuPosPrinterPreview.h"
#include "impressao/forms/TfCfg_ImpressoraPadraoModal.h"
#include "impressao/TSel_NotaFiscalImprimir.h"
#include "impressao/uPrinter.h"
#include "impressao/uTOtr_ImpressaoLayoutTeste.h"
#include "impressao/uTOtr_PrintLayOutMiniImpr.h"
#include "impressao/uTOtr_PrintLayOutPedido.h"
#include "login/uT_PesquisaIni.h"
#include "notafiscal/TPortaImpressaoNotaFiscal.h"

namespace {

// Shows the lines in a preview, line i at row i + 1, column 1. The printer object belongs to this
// function and is deleted on both exits.
void ImprimirLinhas(const QString &pTitulo, const QStringList &pLinhas)
{
    TPrinter *p = T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_RDPrint, true);
    try {
        p->SetPreview(true);
        p->SetTitulodoRelatorio(pTitulo);
        p->SetTamanhoQteLinhas(66);
        // Widens a narrow model to 80 columns and leaves a wider one alone: 40 becomes 80, 132
        // stays 132.
        p->SetTamanhoQteColunas(qMax(80, p->TamanhoQteColunas()));
        p->Abrir();
        for (int i = 0; i < pLinhas.size(); ++i)
            p->Imp(i + 1, 1, pLinhas.at(i));
        p->Fechar();
    } catch (...) {
        // Abandons the unfinished document before the printer is deleted and the error passed on.
        p->Abortar();
        delete p;
        throw;
    }
    // The log's page is its own: the next print starts from the model's defaults.
    delete p;
}

// Previews unless VISUALIZA in the PEDIDO section says otherwise, whereas ImprimirNota defaults to
// no preview.
void ImprimirPedido(qint32 pLayout, qint32 pPedido)
{
    TOtr_PrintLayOutPedido lLayout(nullptr, false);
    lLayout.SetPreview(TOtr_Consulta::GetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), true));
    lLayout.SetSetup(true);
    lLayout.SetLayOut(pLayout);
    lLayout.SetNroCopias(1);
    lLayout.SetPedido(pPedido);
    lLayout.Imprimir();
}

}  // namespace

void RegistrarFormulariosImpressao()
{
    TRegistroFormularios::Registrar<TfCfg_ImpressoraPadraoModal>();
    TFrm_DoZuPosPrinterPreview::Registrar();
    TPortaImpressaoLayout::SetImprimirLinhas(&ImprimirLinhas);
    TPortaImpressaoLayout::SetImprimirPedido(&ImprimirPedido);
    RegistrarLayoutPDFPedido();
    TPortaImpressaoLayout::SetImprimirPedidoMini(&TOtr_PrintLayOutMiniImpr::ImprimirNoTerminal);
    TPortaImpressaoLayout::SetVisualizarLayoutPedido([](qint32 pLayout) {
        TOtr_ImpressaoLayoutTeste t(nullptr);
        t.ImprimirLayout(pLayout);
    });
    // pOrcamento picks which of the two kinds is printed: TMod_Orcamento when true, TMod_Venda
    // when false.
    TPortaImpressaoLayout::SetImprimirDinamico([](qint32 pDinamico, bool pOrcamento) {
        TOtr_ImpressaoLayoutTeste t(nullptr);
        t.SetDinamicoID(pDinamico);
        t.ImprimirDinamico(pOrcamento ? TMod_Orcamento : TMod_Venda);
    });
    TPortaImpressaoNotaFiscal::Instancia().Imprimir = &TSel_NotaFiscalImprimir::ImprimirNota;
    TPortaImpressaoLayout::SetImprimirModelo([](qint32 pModelo, bool pOrcamento) {
        TOtr_ImpressaoLayoutTeste t(nullptr);
        t.SetModeloID(pModelo);
        t.SetTodos(false);
        t.ImprimirModelo(pOrcamento ? TMod_Orcamento : TMod_Venda);
    });
}
