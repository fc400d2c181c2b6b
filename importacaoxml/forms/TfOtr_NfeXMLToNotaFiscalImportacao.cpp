/*
 * Shows the window in which the file, order type, order and options of a supplier invoice import
 * are chosen, and can then run the import. Both static entries take the same path: they seed the
 * form's fields, FormShow copies the seeds into the controls, Btn_ConfirmaClick validates, and
 * CopiarEscolhas copies the controls back. Importar then passes the fields to the importer and
 * runs it, while Execute only returns them in its parameter struct. The window's lookups live in a
 * shared catalogue from construction until the destructor removes them.
 */
#include "importacaoxml/forms/TfOtr_NfeXMLToNotaFiscalImportacao.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "importacaoxml/TCns_ImportacaoXmlEntrada.h"
#include "importacaoxml/TOtr_NfeXmlToNotaFiscalFactory.h"
#include "notafiscal/TOtr_XmlToNotaFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"

namespace {

using T = TTipoControle;

// The order of these items is significant: CopiarEscolhas casts the combo's index straight to
// TTipoImportacaoProdXML, so the second item yields the enum value 1. Inserting or moving an item
// changes what the importer is told unless the enum changes with it.
TItensTela AnexarPor(TBaseSistema *)
{
    return ItensNumerados({S("cProd (Nro Fabri. / Cód. Barra / Ref.)"), S("cEAN (Nro Fabri. / Cód. Barra / Ref.)"),
                           S("cEANTrib (Nro Fabri. / Cód. Barra / Ref.)"), S("cProd (Nro. Fabr.)")});
}

// The screen's lookups: in the catalogue while it is open, so the rows can name them.
const char *const kArquivo = "ImportacaoXmlArquivo";
const char *const kTipoPedido = "ImportacaoXmlTipoPedido";
const char *const kPedido = "ImportacaoXmlPedido";

// A row's Pesquisa must equal a name declared in the catalogue by the constructor, and its Nome
// and NomeTexto are the names the constructor looks controls up by.
constexpr TControleTela kControles[] = {
    {.Nome = "BtnEd_Arquivo", .Caption = "Arquivo XML", .Tipo = T::BotaoEdit, .Tamanho = 70, .Pesquisa = kArquivo},
    {.Nome = "BtnEd_TipoPedido", .Caption = "Tipo de Pedido", .Tipo = T::BotaoEdit, .Tamanho = 8,
     .Pesquisa = kTipoPedido, .NomeTexto = "Lbl_TipoPedido"},
    {.Nome = "BtnEd_Pedido", .Caption = "Pedido", .Tipo = T::BotaoEdit, .Tamanho = 8, .Pesquisa = kPedido,
     .NomeTexto = "Lbl_PedidoNro"},
    {.Nome = "Lbl_PedidoCliente", .Tipo = T::Rotulo, .Tamanho = 40, .MesmaLinha = true},
    {.Nome = "CmbBx_TpAnexoProd", .Caption = "Anexar Produto por", .Tipo = T::Combo, .Itens = AnexarPor},
    {.Nome = "ChkBox_GerarPedido", .Caption = "Gerar um Pedido p/movimentar estoque.", .Tipo = T::Check},
    {.Nome = "ChkBox_MoverXMLImportado", .Caption = "Mover XML para outra pasta após importação", .Tipo = T::Check},
    {.Nome = "Btn_Confirma", .Caption = "Confirmar [F10]", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
};

// Answers false while the configuration or its general section is not loaded. It is read anew on
// each call.
bool PedidoAutomatico()
{
    return GSysCfg() && GSysCfg()->Geral() && GSysCfg()->Geral()->Compra()->PedidoAutomaticoNaImportacaoXML;
}

// Returns 0 for a missing edit, blank text, text that is not a number or a value outside 32 bits:
// " 42 " gives 42, "12a" gives 0. Callers treat 0 as no choice.
qint32 Numero(const QLineEdit *e)
{
    return e ? e->text().trimmed().toInt() : 0;
}

}  // namespace

TfOtr_NfeXMLToNotaFiscalImportacao::TfOtr_NfeXMLToNotaFiscalImportacao(TComponent *AOwner)
    : TModal(AOwner), FConstrutor(std::make_unique<TConstrutorTela>(this, kControles))
{
    SetName(S("fOtr_NfeXMLToNotaFiscalImportacao"));
    SetCaption(S("Importação de Nota Fiscal Eletrônica - Selecione o XML ou Clique Esc Para Sair"));
    SetKeyPreview(true);
    // Without a close button, the operator leaves through Escape, handled below, or by confirming.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    EscolherArquivo = [this] { return QFileDialog::getOpenFileName(this, QString(), QString(), S("XML (*.xml)")); };
    // The lookups are declared before Montar because the rows in kControles name them. Some of the
    // lambdas capture this, so they must not stay in the catalogue after the window is gone.
    TPesquisasNomeadas &p = TPesquisasNomeadas::Catalogo();
    p.Declarar(S(kArquivo), [this] {
        // The member is read when the lookup runs, so a function assigned after construction is
        // the one used. A dismissed dialog gives an empty path, which becomes an empty Variant.
        const QString f = EscolherArquivo ? EscolherArquivo() : QString();
        return f.isEmpty() ? Variant() : Variant(f);
    });
    p.Declarar(
        S(kTipoPedido),
        [] { return Variant(TPZ_Consulta::TipoPedido(ImportacaoXmlEntrada::FiltroTipoPedido(), true, false)); },
        [](const Variant &v) { return ImportacaoXmlEntrada::DescricaoTipoPedido(v.AsString().toInt()); });
    p.Declarar(
        S(kPedido),
        [this] {
            // Orders are filtered by type, so the type has to be filled in first; the exception
            // stops the search before it opens.
            if (!BtnEd_TipoPedido || BtnEd_TipoPedido->text().trimmed().isEmpty())
                throw TExceptionValidacao(S("Informe O Tipo de Pedido !"));
            return TPZ_Consulta::Pedido(S("Pesquisa de Pedido de Entrada"),
                                        ImportacaoXmlEntrada::FiltroPedido(Numero(BtnEd_TipoPedido)), true, S("ID"));
        },
        [this](const Variant &v) {
            return ImportacaoXmlEntrada::NumeroPedido(v.AsString().toInt(), Numero(BtnEd_TipoPedido));
        });
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Escolhas"), false, TPapelConteiner::Consulta, TPapelConteiner::Consulta);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    BtnEd_Arquivo = qobject_cast<QLineEdit *>(Controle(S("BtnEd_Arquivo")));
    BtnEd_TipoPedido = qobject_cast<QLineEdit *>(Controle(S("BtnEd_TipoPedido")));
    BtnEd_Pedido = qobject_cast<QLineEdit *>(Controle(S("BtnEd_Pedido")));
    Lbl_TipoPedido = qobject_cast<QLabel *>(Controle(S("Lbl_TipoPedido")));
    Lbl_PedidoNro = qobject_cast<QLabel *>(Controle(S("Lbl_PedidoNro")));
    Lbl_PedidoCliente = qobject_cast<QLabel *>(Controle(S("Lbl_PedidoCliente")));
    CmbBx_TpAnexoProd = qobject_cast<QComboBox *>(Controle(S("CmbBx_TpAnexoProd")));
    ChkBox_GerarPedido = dynamic_cast<TCheckBox *>(Controle(S("ChkBox_GerarPedido")));
    ChkBox_MoverXMLImportado = dynamic_cast<TCheckBox *>(Controle(S("ChkBox_MoverXMLImportado")));
    // ClickFocus takes the check boxes out of the Tab order; they still answer to the mouse.
    for (TCheckBox *c : {ChkBox_GerarPedido, ChkBox_MoverXMLImportado})
        if (c)
            c->setFocusPolicy(Qt::ClickFocus);
    // This tick decides the option, not the field's initial false: FormShow never copies
    // FMoverXmlImportado to the screen, so setting that field before showing has no effect.
    if (ChkBox_MoverXMLImportado)
        ChkBox_MoverXMLImportado->SetChecked(true);
    if (CmbBx_TpAnexoProd)
        CmbBx_TpAnexoProd->setCurrentIndex(0);
    // A default from the configuration. Importar keeps it, while Execute overwrites it with the
    // caller's value before showing.
    FGerarPedido = PedidoAutomatico();
    // A path that names no file is cleared on leaving it.
    if (BtnEd_Arquivo)
        QObject::connect(BtnEd_Arquivo, &QLineEdit::editingFinished, this, [this] {
            if (!BtnEd_Arquivo->text().trimmed().isEmpty() && !QFileInfo(BtnEd_Arquivo->text().trimmed()).isFile())
                BtnEd_Arquivo->clear();
        });
    if (BtnEd_Pedido)
        QObject::connect(BtnEd_Pedido, &QLineEdit::editingFinished, this, [this] { PedidoExit(); });
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Confirma"))))
        b->OnClick = [this](QObject *) { Btn_ConfirmaClick(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            SetModalResult(mrCancel);
            return;
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    OnShow = [this](QObject *) { FormShow(); };
    setMinimumSize(640, 200);
}

TfOtr_NfeXMLToNotaFiscalImportacao::~TfOtr_NfeXMLToNotaFiscalImportacao()
{
    // Removal has to happen here because the catalogue outlives the window and its lambdas would
    // otherwise keep a dangling this.
    TPesquisasNomeadas &p = TPesquisasNomeadas::Catalogo();
    for (const char *n : {kArquivo, kTipoPedido, kPedido})
        p.Remover(S(n));
}

QWidget *TfOtr_NfeXMLToNotaFiscalImportacao::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_NfeXMLToNotaFiscalImportacao::PedidoExit()
{
    if (!Lbl_PedidoCliente || !BtnEd_Pedido)
        return;
    // An order of 0 blanks the customer label without looking anything up.
    const qint32 lPedido = Numero(BtnEd_Pedido);
    Lbl_PedidoCliente->setText(lPedido == 0 ? QString() : ImportacaoXmlEntrada::ClientePedido(lPedido));
}

void TfOtr_NfeXMLToNotaFiscalImportacao::FormShow()
{
    // A caller may give only the order, and its type is then derived from it. If that also yields
    // 0, the type field stays open for the operator while the order is locked.
    if (FTipoPedido == 0 && FPedido != 0)
        FTipoPedido = ImportacaoXmlEntrada::TipoPedidoDoPedido(FPedido);
    if (FTipoPedido != 0 && BtnEd_TipoPedido) {
        // Values given by the caller are shown and locked. Setting text from code does not emit
        // editingFinished, so the descriptions have to be refreshed explicitly, here and for the
        // order below.
        BtnEd_TipoPedido->setText(QString::number(FTipoPedido));
        FConstrutor->MostrarTexto(S("BtnEd_TipoPedido"));
        BtnEd_TipoPedido->setEnabled(false);
    }
    if (FPedido != 0 && BtnEd_Pedido) {
        BtnEd_Pedido->setText(QString::number(FPedido));
        FConstrutor->MostrarTexto(S("BtnEd_Pedido"));
        PedidoExit();
        BtnEd_Pedido->setEnabled(false);
    }
    if (!FArquivo.isEmpty() && BtnEd_Arquivo) {
        BtnEd_Arquivo->setText(FArquivo);
        BtnEd_Arquivo->setEnabled(false);
    }
    if (ChkBox_GerarPedido) {
        // When the configuration demands an order, the box is ticked and locked. Otherwise it
        // starts from FGerarPedido and can be changed.
        ChkBox_GerarPedido->SetChecked(PedidoAutomatico() || FGerarPedido);
        ChkBox_GerarPedido->setEnabled(!PedidoAutomatico());
    }
    // Focus goes to the first of file and type that is not locked; with both locked it is left
    // alone.
    if (BtnEd_Arquivo && BtnEd_Arquivo->isEnabled())
        BtnEd_Arquivo->setFocus();
    else if (BtnEd_TipoPedido && BtnEd_TipoPedido->isEnabled())
        BtnEd_TipoPedido->setFocus();
}

void TfOtr_NfeXMLToNotaFiscalImportacao::Btn_ConfirmaClick()
{
    if (!BtnEd_Arquivo || BtnEd_Arquivo->text().trimmed().isEmpty()) {
        TPortaMensagem::Avisar(S("Por favor selecione o Arquivo XML!"));
        if (BtnEd_Arquivo)
            BtnEd_Arquivo->setFocus();
        return;
    }
    if (!BtnEd_TipoPedido || BtnEd_TipoPedido->text().trimmed().isEmpty()) {
        TPortaMensagem::Avisar(S("Por favor selecione o Tipo de Pedido!"));
        if (BtnEd_TipoPedido)
            BtnEd_TipoPedido->setFocus();
        return;
    }
    // Non-numeric text passes the blank test above but reaches this check as type 0. The order is
    // not checked at all, since it is optional.
    if (!ImportacaoXmlEntrada::TipoPedidoPermitido(Numero(BtnEd_TipoPedido)))
        throw TExceptionValidacao(S("Tipo de pedido não permitido para importação!"));
    SetModalResult(mrOk);
}

void TfOtr_NfeXMLToNotaFiscalImportacao::CopiarEscolhas()
{
    // Blank order or type text, or a combo with no selection, leaves the field at its earlier
    // value instead of resetting it.
    if (BtnEd_Arquivo)
        FArquivo = BtnEd_Arquivo->text().trimmed();
    if (BtnEd_Pedido && !BtnEd_Pedido->text().trimmed().isEmpty())
        FPedido = Numero(BtnEd_Pedido);
    if (BtnEd_TipoPedido && !BtnEd_TipoPedido->text().trimmed().isEmpty())
        FTipoPedido = Numero(BtnEd_TipoPedido);
    if (CmbBx_TpAnexoProd && CmbBx_TpAnexoProd->currentIndex() >= 0)
        FImpProduto = TTipoImportacaoProdXML(CmbBx_TpAnexoProd->currentIndex());
    if (ChkBox_GerarPedido)
        FGerarPedido = ChkBox_GerarPedido->Checked();
    if (ChkBox_MoverXMLImportado)
        FMoverXmlImportado = ChkBox_MoverXMLImportado->Checked();
}

qint32 TOtr_NfeXMLToNotaFiscalImportacao::Importar(qint32 pPedidoID, qint32 pTipoPedidoID, const QString &pFileNameXML,
                                                   const QString &pAddTitulo, bool pExibeManifestacao)
{
    TfOtr_NfeXMLToNotaFiscalImportacao f;
    // The seeds must be in place before ShowModal, because FormShow reads them while the window
    // opens.
    f.FPedido = pPedidoID;
    f.FTipoPedido = pTipoPedidoID;
    f.FArquivo = pFileNameXML;
    if (!pAddTitulo.isEmpty())
        f.SetCaption(f.Caption() + S(" ") + pAddTitulo);
    const TModalResult r = f.ShowModal();
    // Must run before the fields are used below, as the controls hold the choices until then.
    // After a cancel the copied values are simply dropped with the form.
    f.CopiarEscolhas();
    if (r != mrOk)
        return 0;
    // The unique_ptr frees the importer even when Execute throws, and the exception goes on to the
    // caller. All settings are made before Execute.
    std::unique_ptr<TOtr_XmlToNotaFiscal> i(TOtr_NfeXmlToNotaFiscalFactory::getInstance(TpImpXml_EmissaoTerceiros));
    i->SetFileName(f.FArquivo);
    i->SetTipoPedidoID(f.FTipoPedido);
    i->SetPedidoID(f.FPedido);
    i->SetGerarPedido(f.FGerarPedido);
    i->SetTipoImportacaoProduto(f.FImpProduto);
    i->SetMoverXmlImportado(f.FMoverXmlImportado);
    i->SetExibeManifestacao(pExibeManifestacao);
    return i->Execute();
}

bool TOtr_NfeXMLToNotaFiscalImportacao::Execute(TNfeXMLToNotaFiscalImportacaoParams &pParams)
{
    // FileName is output only: a value already in pParams is not shown. The struct is written only
    // after mrOk, so a cancel leaves it intact. It has no members for the product matching or the
    // file move, so those two choices are not returned.
    TfOtr_NfeXMLToNotaFiscalImportacao f;
    f.FPedido = pParams.PedidoID;
    f.FTipoPedido = pParams.TipoPedidoID;
    f.FGerarPedido = pParams.GerarPedido;
    const bool lOk = f.ShowModal() == mrOk;
    f.CopiarEscolhas();
    if (lOk) {
        pParams.PedidoID = f.FPedido;
        pParams.TipoPedidoID = f.FTipoPedido;
        pParams.FileName = f.FArquivo;
        pParams.GerarPedido = f.FGerarPedido;
    }
    return lOk;
}
