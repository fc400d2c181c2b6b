// The invoice screen's fiscal documents: "Gerar/Imprimir NFE", "Imprimir" of a supplier's
// invoice and "Pre-Visualizar DANFE", through the emission port the emission folder fills.
#include "notafiscal/forms/TfMov_NotaFiscal.h"

#include <QCoreApplication>

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "login/uT_PesquisaIni.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

constexpr const char *kBotoesEmissao[] = {"Btn_ImprimirNFE", "Btn_Novo",   "Btn_Editar",           "Btn_Excluir",
                                          "Btn_Imprimir",    "Btn_GNRE", "Btn_PreVisualizarDanfe"};

}  // namespace

void TfMov_NotaFiscal::LigarEmissao()
{
    const bool lPorta = TPortaEmissaoNotaFiscal::Instancia().Preenchida();
    Botao(S("Btn_ImprimirNFE"))->setVisible(lPorta);
    Botao(S("Btn_ImprimirNFE"))->OnClick = [this](QObject *) { Btn_ImprimirNFEClick(); };
    Botao(S("Btn_PreVisualizarDanfe"))->setVisible(lPorta);
    Botao(S("Btn_PreVisualizarDanfe"))->OnClick = [this](QObject *) { Btn_PreVisualizarDanfeClick(); };
    Botao(S("Btn_Imprimir"))->OnClick = [this](QObject *) { Btn_ImprimirClick(); };
    HabilitaImprimir();
}

void TfMov_NotaFiscal::HabilitaImprimir()
{
    // Own invoices print through the invoice text layouts, still to come: the button serves
    // the invoices of others, printed from their stored XML.
    const bool lTerceiros =
        !FMov_NtFiscal->DtSet()->IsEmpty() && FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() != 0;
    Botao(S("Btn_Imprimir"))->setVisible(bool(TPortaEmissaoNotaFiscal::Instancia().ImprimirTerceiros) && lTerceiros);
}

void TfMov_NotaFiscal::Btn_ImprimirClick()
{
    if (!PrincipalVisivel() && !ConsultaTemRegistro())
        return;
    if (!PrincipalVisivel())
        MostrarPrincipal();
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    const qint32 lId = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    if (FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() == 0)
        return;
    TOtr_NotaFiscalEmissaoRegras::VerificarXmlTerceiros(lId);
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.ImprimirTerceiros)
        throw TExceptionRecursoNaoDisponivel(S("A impressão de documentos fiscais não está disponível."));
    lPorta.ImprimirTerceiros(lId);
}

void TfMov_NotaFiscal::Btn_ImprimirNFEClick()
{
    if (!PrincipalVisivel() && !ConsultaTemRegistro())
        return;
    // The guard reads the row of the page shown.
    if (!PrincipalVisivel()) {
        const std::vector<Variant> n = TBaseDadosPadrao::BD()->GetLookup(
            Variant(IdDaConsulta()), S("ID"), S("NOTA_FISCAL"), {S("FK_CADASTRO"), S("MODELO_DOC_FISCAL")}, QString(),
            nullptr, false);
        TOtr_NotaFiscalEmissaoRegras::VerificarConsumidor(Inteiro(n.at(0)), Inteiro(n.at(1)));
    } else if (!FMov_NtFiscal->DtSet()->IsEmpty()) {
        TOtr_NotaFiscalEmissaoRegras::VerificarConsumidor(FMov_NtFiscal->Campo(S("FK_CADASTRO"))->AsInteger(),
                                                         FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger());
    }
    for (const char *b : kBotoesEmissao)
        if (QWidget *w = Controle(S(b)))
            w->setEnabled(false);
    // Every way out gives the buttons back and leaves the screen browsing.
    struct TDevolver {
        TfMov_NotaFiscal *f;
        ~TDevolver()
        {
            for (const char *b : kBotoesEmissao)
                if (QWidget *w = f->Controle(S(b)))
                    w->setEnabled(true);
            if (f->ModoEdicao())
                f->HabilitaForm(false);
        }
    } lDevolver{this};

    if (!PrincipalVisivel())
        MostrarPrincipal();
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    const qint32 lId = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    LoadDados(lId);
    const qint32 lDocumento = TOtr_NotaFiscalEmissaoRegras::PrimeiroDocumento(lId);
    const int lModelo = FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger();
    const int lStatus = FMov_NtFiscal->Campo(S("STATUS"))->AsInteger();
    if (lModelo != 24 && lModelo != 32 && lModelo != 33)
        TOtr_NotaFiscalEmissaoRegras::VerificarGerarImprimir(lModelo, lStatus);
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.Preenchida())
        throw TExceptionRecursoNaoDisponivel(S("A emissão de documentos fiscais não está disponível."));
    if (FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() != 0) {
        TOtr_NotaFiscalEmissaoRegras::VerificarXmlTerceiros(lId);
        if (lPorta.ImprimirTerceiros)
            lPorta.ImprimirTerceiros(lId);
        return;
    }
    TOtr_NotaFiscalEmissaoRegras::VerificarGerarImprimir(lModelo, lStatus);
    if (lStatus != 2)
        FMov_NtFiscal->ValidarPagamento();
    if (lDocumento == 0) {
        // The second pass after an issue only prints: it never sends again.
        if (FReimpressaoAposEmissao)
            return;
        try {
            lPorta.Emitir(lId);
        } catch (...) {
            const qint32 lPedido = FMov_NtFiscal->Campo(S("FK_PEDIDO"))->AsInteger();
            TOtr_NotaFiscalEmissaoRegras::MarcarFaturamentoEmErro(lPedido);
            LoadDados(lId);
            throw;
        }
        LoadDados(lId);
        QCoreApplication::processEvents();
        FReimpressaoAposEmissao = true;
        struct TFim {
            bool &b;
            ~TFim() { b = false; }
        } lFim{FReimpressaoAposEmissao};
        Btn_ImprimirNFEClick();
        if (TOtr_NotaFiscalEmissaoRegras::PrimeiroDocumento(lId) == 0)
            TPortaMensagem::Avisar(S("A nota fiscal ID %1 não foi emitida: nenhum documento foi guardado.").arg(lId));
        return;
    }
    const bool lVisualiza = TOtr_Consulta::GetIniBool(S("NOTA_FISCAL"), S("VISUALIZA"), false);
    const QString lImpressora =
        lVisualiza ? QString() : TOtr_Consulta::GetIniStr(S("NOTA_FISCAL"), S("IMPRESSORA"), QString()).trimmed();
    if (!lImpressora.isEmpty())
        TPortaMensagem::Toast(S("Impresso direto pelo parâmetro configurado de impressão direta."));
    lPorta.Reimprimir(lId, lImpressora);
}

void TfMov_NotaFiscal::Btn_PreVisualizarDanfeClick()
{
    MostrarPrincipal();
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    TOtr_NotaFiscalEmissaoRegras::VerificarPreVisualizar(FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger(),
                                                         FMov_NtFiscal->Campo(S("STATUS"))->AsInteger());
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.PreVisualizarDanfe)
        throw TExceptionRecursoNaoDisponivel(S("A pré-visualização do DANFE não está disponível."));
    lPorta.PreVisualizarDanfe(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
}
