// The invoice screen's fiscal documents: "Gerar/Imprimir NFE", "Imprimir" of a supplier's
// invoice and "Pre-Visualizar DANFE", through the emission port the emission folder fills.
#include "notafiscal/forms/TfMov_NotaFiscal.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "Auxiliares.h"
#include "Menus.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "fiscal/TCns_NotaFiscalNFE.h"
#include "TAbsDataBase.h"
#include "TPortaMensagem.h"
#include "login/uT_PesquisaIni.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"
#include "notafiscal/TPortaImpressaoNotaFiscal.h"
#include "notafiscal/TPortaGnreNotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// Disabled by Btn_ImprimirNFEClick on the way in and enabled again by its guard on the way out, so
// a name added here gets both. A name with no control on the screen is skipped.
constexpr const char *kBotoesEmissao[] = {"Btn_ImprimirNFE", "Btn_Novo",   "Btn_Editar",           "Btn_Excluir",
                                          "Btn_Imprimir",    "Btn_GNRE", "Btn_PreVisualizarDanfe"};

}  // namespace

// Needs the screen's controls built and the ports filled beforehand: visibility is decided here
// from what the ports hold at this moment. The print, preview and GNRE buttons are used without a
// null test and must exist; the ones fetched inside an if may be absent.
void TfMov_NotaFiscal::LigarEmissao()
{
    const bool lPorta = TPortaEmissaoNotaFiscal::Instancia().Preenchida();
    Botao(S("Btn_ImprimirNFE"))->setVisible(lPorta);
    Botao(S("Btn_ImprimirNFE"))->OnClick = [this](QObject *) { Btn_ImprimirNFEClick(); };
    Botao(S("Btn_PreVisualizarDanfe"))->setVisible(lPorta);
    Botao(S("Btn_PreVisualizarDanfe"))->OnClick = [this](QObject *) { Btn_PreVisualizarDanfeClick(); };
    Botao(S("Btn_Imprimir"))->OnClick = [this](QObject *) { Btn_ImprimirClick(); };
    // Shown when the port's callback is set; Btn_GNREClick tests the callback again before calling
    // it.
    Botao(S("Btn_GNRE"))->setVisible(bool(TPortaGnreNotaFiscal::Instancia().VerificaERoda));
    Botao(S("Btn_GNRE"))->OnClick = [this](QObject *) { Btn_GNREClick(); };
    if (TButton *b = Botao(S("Btn_ReimprimirMod59")))
        b->OnClick = [this](QObject *) { Btn_ReimprimirMod59Click(); };
    // Pairs a button name with the member function its click runs, so another XML button takes one
    // more row. The lambda below copies the member pointer, because this array is gone once the
    // method returns.
    const std::pair<const char *, void (TfMov_NotaFiscal::*)()> lXml[] = {
        {"Btn_DownloadXML", &TfMov_NotaFiscal::Btn_DownloadXMLClick},
        {"Btn_DigChave", &TfMov_NotaFiscal::Btn_DigChaveClick},
        {"Btn_ApagarXML", &TfMov_NotaFiscal::Btn_ApagarXMLClick},
        {"Btn_ImpXml", &TfMov_NotaFiscal::Btn_ImpXmlClick},
    };
    for (const auto &[lNome, lAcao] : lXml)
        if (TButton *b = Botao(S(lNome))) {
            // Visibility follows the port as a whole, while the typing, deleting and importing
            // handlers test their own callback and throw if it is unset. Downloading uses no
            // callback: it saves the row already loaded.
            b->setVisible(lPorta);
            b->OnClick = [this, lAcao](QObject *) { (this->*lAcao)(); };
        }
    // Depends on the pre-generation part of the port, a separate test from the one behind the
    // other buttons.
    if (TButton *b = Botao(S("RzMenuButton1")))
        b->setVisible(TPortaEmissaoNotaFiscal::Instancia().PreGeracaoPreenchida());
    if (TMenuItem *i = FConstrutor.ItemMenu(S("MI_NFEGerarXml")))
        i->OnClick = [this](QObject *) { MI_NFEGerarXmlClick(); };
    HabilitaImprimir();
}

// The name given here must stay equal to the one LigarEmissao looks up, or the menu item is left
// without its click action.
TItensTela TfMov_NotaFiscal::MenuPreGerar(TBaseSistema *)
{
    return {{S("MI_NFEGerarXml"), S("NFE Pré-Gerar Xml")}};
}

// Touches an invoice that is loaded, has a non-zero ID and has STATUS 0; in other cases it returns
// without opening an edit. The edit is opened before the check and then either cancelled or
// posted, so no normal way out leaves the record in edit.
void TfMov_NotaFiscal::AtualizaNfeExistente()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty() || FMov_NtFiscal->Campo(S("ID"))->AsInteger() == 0 ||
        FMov_NtFiscal->Campo(S("STATUS"))->AsInteger() != 0)
        return;
    FMov_NtFiscal->Editar();
    try {
        // Without an authorised XML stored the invoice is left as it was, unsaved.
        if (!FMov_NtFiscal->VerificaNfeExistente()) {
            FMov_NtFiscal->Cancelar();
            return;
        }
        // Posts the record first and then sends it to the database, as the second step works on
        // what was posted.
        FMov_NtFiscal->Gravar();
        FMov_NtFiscal->SendToDB();
    } catch (...) {
        // Reloads the invoice by its ID so the screen drops the half-made change. The exception
        // goes on, which stops Btn_ImprimirNFEClick before it can issue anything.
        LoadDados(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
        throw;
    }
}

// Pre-generates the XML of an invoice that has no document yet, saves it in the chosen folder and,
// if an address remains, e-mails it. Refusing the folder question, or a false from the generation,
// ends the command without a message.
void TfMov_NotaFiscal::MI_NFEGerarXmlClick()
{
    // From the query page a row must be selected; with the main page already showing, the loaded
    // record is used and the query is not consulted.
    if (!PrincipalVisivel() && !ConsultaTemRegistro())
        return;
    MostrarPrincipal();
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    const qint32 lId = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    // Any stored document refuses the command, so the pre-generated file cannot stand beside a
    // real one.
    if (TOtr_NotaFiscalEmissaoRegras::PrimeiroDocumento(lId) != 0)
        throw TExceptionValidacao(
            S("Notas Fiscal com XML, favor usar a tela Fiscal > Nfe Eventos > Envio de XML por Email!"));
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.PreGeracaoPreenchida())
        throw TExceptionRecursoNaoDisponivel(S("A pré-geração do XML não está disponível."));
    // The customer's registered address is the starting value for the question below. What lEmail
    // holds afterwards decides whether anything is sent; blanks alone count as no address.
    QString lEmail = TOtr_NotaFiscalEmissaoRegras::EmailDoCadastro(FMov_NtFiscal->Campo(S("FK_CADASTRO"))->AsInteger());
    QString lPasta;
    if (!lPorta.PerguntarPastaEmail(lPasta, lEmail))
        return;
    QString lArquivo;
    if (!lPorta.PreGerarXml(lId, lPasta, lArquivo))
        return;
    if (!lEmail.trimmed().isEmpty()) {
        // A failed sending leaves the file saved: the closing message says no e-mail went.
        try {
            lPorta.PreEnviarEmail(lId, lPasta, lArquivo, lEmail);
        } catch (...) {
            // An emptied address is the signal for the closing message: the test below then takes
            // the branch saying that no e-mail was sent.
            lEmail.clear();
        }
    }
    if (!lEmail.trimmed().isEmpty())
        TPortaMensagem::Avisar(S("XML enviado para o email: \r") + lEmail + S("\r e salvo em: \r") + lArquivo + S("!"));
    else
        TPortaMensagem::Avisar(S("XML salvo em: \r") + lArquivo + S("\rNão foi enviado e-Mail!"));
}

// Returns a reference to one function object shared by the whole program, so assigning to it
// replaces the dialog for import and download alike. A replacement must return an empty string
// when nothing is chosen, since both callers take that as a cancel.
TfMov_NotaFiscal::TEscolherArquivo &TfMov_NotaFiscal::EscolherArquivo()
{
    static TEscolherArquivo f = [](bool pSalvar, const QString &pFiltro, const QString &pSugestao) {
        QFileDialog d(nullptr, pSalvar ? S("Salvar como") : S("Abrir"), pSugestao, pFiltro);
        d.setAcceptMode(pSalvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // When saving, a name typed without an extension gets one: "nota" becomes "nota.xml". When
        // opening, the file has to exist.
        if (pSalvar)
            d.setDefaultSuffix(S("xml"));
        else
            d.setFileMode(QFileDialog::ExistingFile);
        d.setOption(QFileDialog::DontUseNativeDialog);
        // The overwrite question is the screen's own.
        d.setOption(QFileDialog::DontConfirmOverwrite);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        return d.selectedFiles().first();
    };
    return f;
}

// Sets the XML buttons from three facts: the screen is not in edit, the invoice is a third
// party's, and a type 3 XML is stored. For rows of types 1 and 3 the scan stops at the second one,
// so importing is off and deleting is on; with no type 3 row it is the reverse. Downloading needs
// just one row of any type, even during an edit.
void TfMov_NotaFiscal::ControlaBotoesXMLTerceiros()
{
    const bool lCarregada = !FMov_NtFiscal->DtSet()->IsEmpty();
    // EMISSAO_TIPO must be exactly 1 here, whereas HabilitaImprimir and the printing handlers
    // treat any value other than 0 as a third party's.
    const bool lTerceiros = lCarregada && FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() == 1;
    bool lTipo3 = false, lLinhas = false;
    if (auto *d = FCns_NtFiscalNFE->DtSet(); d && d->Active()) {
        lLinhas = !d->IsEmpty();
        for (int i = 0; i < d->RecordCount() && !lTipo3; ++i)
            lTipo3 = d->ValueAt(i, d->FieldByName(S("XML_TIPO"))->Index()).AsInteger() == 3;
    }
    const bool lEdicao = ModoEdicao();
    if (TButton *b = Botao(S("Btn_ImpXml")))
        b->setEnabled(!lEdicao && lTerceiros && !lTipo3);
    if (TButton *b = Botao(S("Btn_DigChave")))
        b->setEnabled(!lEdicao && lTerceiros);
    if (TButton *b = Botao(S("Btn_ApagarXML")))
        b->setEnabled(!lEdicao && lTerceiros && lTipo3);
    if (TButton *b = Botao(S("Btn_DownloadXML")))
        b->setEnabled(lLinhas);
}

// Closes the XML query, gives it the current invoice and opens it again; the buttons come last
// because they are worked out from the rows just read.
void TfMov_NotaFiscal::RecarregarXML()
{
    const qint32 lId = FMov_NtFiscal->DtSet()->IsEmpty() ? 0 : FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    FCns_NtFiscalNFE->Fechar();
    // With invoice 57 loaded the query gets ID 0 and invoice 57; with none loaded it gets ID -1
    // and invoice 0.
    FCns_NtFiscalNFE->SetId(lId == 0 ? -1 : 0);
    FCns_NtFiscalNFE->SetNotaFiscalId(lId);
    FCns_NtFiscalNFE->SetDesativaFiltrosTipo(true);
    FCns_NtFiscalNFE->Abrir();
    ControlaBotoesXMLTerceiros();
}

void TfMov_NotaFiscal::Btn_DownloadXMLClick()
{
    auto *d = FCns_NtFiscalNFE->DtSet();
    if (!d || !d->Active() || d->IsEmpty())
        throw TExceptionValidacao(S("Registro não possui XML!"));
    // Taken before the dialog opens, so however often a file name is asked for, the same bytes are
    // written.
    const QByteArray lXml = d->FieldByName(S("XML_ARQUIVO"))->AsBytes();
    const QString lPasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    try {
        // Refusing to overwrite brings the file dialog back; the loop ends on a cancelled dialog,
        // a finished write or an exception.
        for (;;) {
            const QString lArquivo = EscolherArquivo()(true, S("Arquivo XML (*.xml)"), lPasta + S("/NfeDoc.xml"));
            if (lArquivo.isEmpty())
                return;
            if (QFileInfo::exists(lArquivo) &&
                !TPortaMensagem::Perguntar(S("Este arquivo já Existe, Deseja Substituir ?"), true))
                continue;
            QFile f(lArquivo);
            // A short write counts as a failure too: 900 bytes written out of 1000 raises the
            // error just as a file that cannot be opened does.
            if (!f.open(QIODevice::WriteOnly) || f.write(lXml) != lXml.size())
                throw TExceptionErroInterno(S("Exceção ao criar Diálogo!"));
            return;
        }
    } catch (const TExceptionErroInterno &) {
        // Caught ahead of the general handler so that it leaves unchanged; other standard
        // exceptions are turned into this same type below.
        throw;
    } catch (const std::exception &) {
        throw TExceptionErroInterno(S("Exceção ao criar Diálogo!"));
    }
}

// Hands the port the screen's own invoice entity, unlike deleting and importing, which pass its
// ID. The reload guard is set after the empty test, so it also runs when the callback is unset and
// the method throws.
void TfMov_NotaFiscal::Btn_DigChaveClick()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    // The tab's rows and buttons follow, whatever happens.
    const auto lRecarregar = qScopeGuard([this] { RecarregarXML(); });
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.DigitarChave)
        throw TExceptionRecursoNaoDisponivel(S("A digitação manual do XML não está disponível."));
    lPorta.DigitarChave(FMov_NtFiscal);
}

void TfMov_NotaFiscal::Btn_ApagarXMLClick()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    // The tab's rows and buttons follow, whatever happens.
    const auto lRecarregar = qScopeGuard([this] { RecarregarXML(); });
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    const qint32 lId = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    // Checked before the question, so the operator is not asked to confirm deleting something that
    // is not there.
    if (!TOtr_NotaFiscalEmissaoRegras::TemDocumentoDeTerceiros(lId))
        throw TExceptionValidacao(S("Não existe XML do tipo \"Emissão de Terceiros\" para ser excluido!"));
    if (!TPortaMensagem::Perguntar(
            S("Deseja mesmo apagar os dados do XML, tipo \"Emissão de Terceiros\", Importado ? )"), false))
        return;
    if (!lPorta.ApagarXMLTerceiros)
        throw TExceptionRecursoNaoDisponivel(S("A exclusão do XML não está disponível."));
    lPorta.ApagarXMLTerceiros(lId);
}

void TfMov_NotaFiscal::Btn_ImpXmlClick()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    // The tab's rows and buttons follow, whatever happens.
    const auto lRecarregar = qScopeGuard([this] { RecarregarXML(); });
    // Runs ahead of the file dialog: if it throws, no file is asked for and nothing is imported.
    VerificaFechamentoFiscal();
    const QString lArquivo = EscolherArquivo()(false, S("XML (*.xml)"), QString());
    if (lArquivo.isEmpty())
        return;
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.ImportarXML)
        throw TExceptionRecursoNaoDisponivel(S("A importação do XML não está disponível."));
    lPorta.ImportarXML(FMov_NtFiscal->Campo(S("ID"))->AsInteger(), lArquivo);
}

void TfMov_NotaFiscal::HabilitaImprimir()
{
    // Own invoices print by their document model through the printing folder; the invoices of
    // others from their stored XML.
    const bool lVazia = FMov_NtFiscal->DtSet()->IsEmpty();
    const bool lTerceiros = !lVazia && FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() != 0;
    // With no invoice loaded the button is hidden. EMISSAO_TIPO 0 needs the printing port's
    // Imprimir, any other value the emission port's ImprimirTerceiros, matching the branches of
    // Btn_ImprimirClick.
    Botao(S("Btn_Imprimir"))
        ->setVisible(lTerceiros ? bool(TPortaEmissaoNotaFiscal::Instancia().ImprimirTerceiros)
                                : !lVazia && bool(TPortaImpressaoNotaFiscal::Instancia().Imprimir));
}

void TfMov_NotaFiscal::Btn_GNREClick()
{
    if (!PrincipalVisivel() && !ConsultaTemRegistro())
        return;
    if (!PrincipalVisivel())
        MostrarPrincipal();
    // The record is tested after the main page is shown, as that is the one whose ID is passed on.
    // An unset callback ends quietly here, where the other handlers throw.
    if (FMov_NtFiscal->DtSet()->IsEmpty() || !TPortaGnreNotaFiscal::Instancia().VerificaERoda)
        return;
    TPortaGnreNotaFiscal::Instancia().VerificaERoda(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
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
    // Own invoices go to the printing port with company and status, then are reloaded. The rest
    // fall through to the stored XML, which is verified before the port is even looked at.
    if (FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() == 0) {
        TPortaImpressaoNotaFiscal &lImpressao = TPortaImpressaoNotaFiscal::Instancia();
        if (!lImpressao.Imprimir)
            throw TExceptionRecursoNaoDisponivel(S("A impressão de notas fiscais não está disponível."));
        lImpressao.Imprimir(lId, FMov_NtFiscal->Campo(S("FK_EMPRESA"))->AsInteger(),
                            FMov_NtFiscal->Campo(S("STATUS"))->AsInteger());
        // The number, series and status the print gave are shown.
        LoadDados(lId);
        return;
    }
    TOtr_NotaFiscalEmissaoRegras::VerificarXmlTerceiros(lId);
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.ImprimirTerceiros)
        throw TExceptionRecursoNaoDisponivel(S("A impressão de documentos fiscais não está disponível."));
    lPorta.ImprimirTerceiros(lId);
}

// Issues the invoice when it has no document and prints it when it has one. After an issue it
// calls itself once, so the fresh document passes through the same checks and printing as an old
// one.
void TfMov_NotaFiscal::Btn_ImprimirNFEClick()
{
    if (!PrincipalVisivel() && !ConsultaTemRegistro())
        return;
    // The guard reads the row of the page shown.
    if (!PrincipalVisivel()) {
        // On the query page only the invoice's ID is at hand; on the main page customer and model
        // are read from the loaded record. Both run before the buttons are disabled, so a refusal
        // leaves the screen as it was.
        TOtr_NotaFiscalEmissaoRegras::VerificarConsumidorDaNota(IdDaConsulta());
    } else if (!FMov_NtFiscal->DtSet()->IsEmpty()) {
        TOtr_NotaFiscalEmissaoRegras::VerificarConsumidor(FMov_NtFiscal->Campo(S("FK_CADASTRO"))->AsInteger(),
                                                         FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger());
    }
    for (const char *b : kBotoesEmissao)
        if (QWidget *w = Controle(S(b)))
            w->setEnabled(false);
    // Every way out gives the buttons back and leaves the screen browsing.
    struct TDevolver {
        // Destroyed on return and on exception alike. In the nested call after an issue the inner
        // guard runs first, so the buttons are already back when the outer pass makes its final
        // check.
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
    // Rereads the invoice before anything is decided. The document, model and status are then read
    // after AtualizaNfeExistente, because that step may have changed the record.
    LoadDados(lId);
    AtualizaNfeExistente();
    const qint32 lDocumento = TOtr_NotaFiscalEmissaoRegras::PrimeiroDocumento(lId);
    const int lModelo = FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger();
    const int lStatus = FMov_NtFiscal->Campo(S("STATUS"))->AsInteger();
    // For models 24, 32 and 33 the check is put off, which matters for third parties' invoices:
    // they leave below without it. An own invoice of any model still meets it further down.
    if (lModelo != 24 && lModelo != 32 && lModelo != 33)
        TOtr_NotaFiscalEmissaoRegras::VerificarGerarImprimir(lModelo, lStatus);
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.Preenchida())
        throw TExceptionRecursoNaoDisponivel(S("A emissão de documentos fiscais não está disponível."));
    if (FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() != 0) {
        TOtr_NotaFiscalEmissaoRegras::VerificarXmlTerceiros(lId);
        if (lPorta.ImprimirTerceiros)
            lPorta.ImprimirTerceiros(lId);
        // A third party's invoice ends here, printed or not, and never reaches Emitir.
        return;
    }
    TOtr_NotaFiscalEmissaoRegras::VerificarGerarImprimir(lModelo, lStatus);
    // Payment is validated for any status but 2, on the printing path as well as before an issue.
    if (lStatus != 2)
        FMov_NtFiscal->ValidarPagamento();
    if (lDocumento == 0) {
        // The second pass after an issue only prints: it never sends again.
        if (FReimpressaoAposEmissao)
            return;
        try {
            lPorta.Emitir(lId);
        } catch (...) {
            // The order is marked as failed in billing before the reload, and the original
            // exception goes on to the caller.
            const qint32 lPedido = FMov_NtFiscal->Campo(S("FK_PEDIDO"))->AsInteger();
            TOtr_NotaFiscalEmissaoRegras::MarcarFaturamentoEmErro(lPedido);
            LoadDados(lId);
            throw;
        }
        LoadDados(lId);
        QCoreApplication::processEvents();
        // Set after Emitir has succeeded. If the second pass still finds no document, it returns
        // instead of issuing again, which would otherwise repeat without end.
        FReimpressaoAposEmissao = true;
        // Clears the flag even when the nested pass throws; left set, it would make the next click
        // on an invoice without a document return without issuing.
        struct TFim {
            bool &b;
            ~TFim() { b = false; }
        } lFim{FReimpressaoAposEmissao};
        Btn_ImprimirNFEClick();
        // Emitir can return without an exception and without a stored document; the operator is
        // told so here, since the nested pass returned silently.
        if (TOtr_NotaFiscalEmissaoRegras::PrimeiroDocumento(lId) == 0)
            TPortaMensagem::Avisar(S("A nota fiscal ID %1 não foi emitida: nenhum documento foi guardado.").arg(lId));
        return;
    }
    const bool lVisualiza = TOtr_Consulta::GetIniBool(S("NOTA_FISCAL"), S("VISUALIZA"), false);
    // A printer is used when VISUALIZA is off and IMPRESSORA is not blank: " Caixa " becomes
    // "Caixa" and the toast appears. With VISUALIZA on, the configured printer is ignored and an
    // empty name is passed.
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
    // Model and status are verified before the callback, so an invoice that cannot be previewed
    // gives its own message even when the port is not filled.
    TOtr_NotaFiscalEmissaoRegras::VerificarPreVisualizar(FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger(),
                                                         FMov_NtFiscal->Campo(S("STATUS"))->AsInteger());
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.PreVisualizarDanfe)
        throw TExceptionRecursoNaoDisponivel(S("A pré-visualização do DANFE não está disponível."));
    lPorta.PreVisualizarDanfe(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
}

// Works on the selected query row without opening the main page or loading the invoice. A false
// from ReimprimirCupom ends it quietly; otherwise the document is printed with an empty printer
// name.
void TfMov_NotaFiscal::Btn_ReimprimirMod59Click()
{
    if (!ConsultaTemRegistro())
        return;
    const qint32 lId = IdDaConsulta();
    if (!TOtr_NotaFiscalEmissaoRegras::ReimprimirCupom(lId))
        return;
    TPortaEmissaoNotaFiscal &lPorta = TPortaEmissaoNotaFiscal::Instancia();
    if (!lPorta.Reimprimir)
        throw TExceptionRecursoNaoDisponivel(S("A impressão de documentos fiscais não está disponível."));
    lPorta.Reimprimir(lId, QString());
}
