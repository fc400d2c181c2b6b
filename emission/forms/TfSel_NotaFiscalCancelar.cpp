#include "emission/forms/TfSel_NotaFiscalCancelar.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "DateUtils.h"
#include "StdCtrls.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPZ_Date.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "TPortaMensagem.h"
#include "TRegistroFormularios.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/TTextosChave.h"
#include "consulta/bPZ_Consulta.h"
#include "emission/TOtr_NfeXMLCancelamento.h"
#include "emission/TSel_NotaFiscalCancelar.h"
#include "emission/forms/CancelamentoTelas.h"
#include "if_Progress.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"

TfSel_NotaFiscalCancelar *fSel_NotaFiscalCancelar = nullptr;

namespace {

using namespace CancelamentoTelas;
using T = TTipoControle;

// The models offered: the NF-e first. The NFC-e is offered too, so an NFC-e can be found
// from the menu as well as from its invoice.
const int kModelos[] = {NFMod_Nota_Fiscal_Eletronica, NFMod_Nota_Fiscal, NFMod_Nota_Fiscal_Eletronica_Consumidor_Final};

TItensTela Modelos(TBaseSistema *)
{
    QStringList l;
    for (int m : kModelos)
        l << NotaFiscalTextos::Modelo().value(m);
    return ItensDeTextos(l);
}

TItensTela Ordens(TBaseSistema *)
{
    return ItensDeTextos({S("Data Emissão"), S("Data Entrada/Saida"), S("ID"), S("Nro. Nota"), S("Status")});
}

// Each text of the order list with the ordering it names.
const TSel_NotaFiscal::TCnsOrdem kOrdens[] = {TSel_NotaFiscal::CnsOrd_DataEmissao, TSel_NotaFiscal::CnsOrd_DataEnt,
                                              TSel_NotaFiscal::CnsOrd_ID, TSel_NotaFiscal::CnsOrd_NroNota,
                                              TSel_NotaFiscal::CnsOrd_Status};

constexpr const char *kArquivoXml = "ArquivoXmlCancelamento";

TItensTela TiposXml(TBaseSistema *)
{
    return ItensDeTextos({S("NFe"), S("SAT")});
}

TItensTela Legenda(TBaseSistema *)
{
    return {{S("#C0DCC0"), S("Selecionado")}, {S("#FFFFFF"), S("Não Selecionado")}};
}

constexpr TControleTela kControles[] = {
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = T::BotaoEdit, .Tamanho = 9, .Pagina = "Pn_Filtros",
     .Pesquisa = kEmpresa, .NomeTexto = "Lbl_LkpEmpresa"},
    {.Nome = "BtnEd_TipoPedido", .Caption = "Tipo Nota", .Tipo = T::BotaoEdit, .Tamanho = 9, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Pesquisa = kTipoPedido, .NomeTexto = "Lbl_Lkp_TipoPedido"},
    {.Nome = "NumEd_NroNota", .Caption = "Nº Nota", .Tipo = T::Numero, .Tamanho = 9, .Pagina = "Pn_Filtros"},
    {.Nome = "Ed_Pedido", .Caption = "Nº Pedido", .Tamanho = 20, .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "CmbBox_Modelo", .Caption = "Modelo ", .Tipo = T::Combo, .Tamanho = 36, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Itens = Modelos},
    {.Nome = "CmbBox_TipoData", .Caption = "Período", .Tipo = T::Combo, .Tamanho = 18, .Pagina = "Pn_Filtros",
     .Itens = TiposData},
    {.Nome = "Ed_DataInicial", .Campo = "DATA_INI", .Tipo = T::Data, .Fonte = "Filtros", .Pagina = "Pn_Filtros",
     .MesmaLinha = true},
    {.Nome = "Ed_DataFinal", .Caption = "a", .Campo = "DATA_FIM", .Tipo = T::Data, .Fonte = "Filtros",
     .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "CmbBox_Ordem", .Caption = "Ordem", .Tipo = T::Combo, .Tamanho = 18, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Itens = Ordens},
    {.Nome = "Btn_Consulta", .Caption = "Pesquisar", .Tipo = T::Botao, .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "Btn_LimparPesquisa", .Caption = "Limpar Pesquisa [F4]", .Tipo = T::Botao, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Tecla = Qt::Key_F4},
    {.Nome = "DBGrid", .Tipo = T::GradeDetalhe, .Fonte = "Notas", .Pagina = "Pn_Filtros", .Colunas = kColunas,
     .SomenteLeitura = true},
    {.Nome = "Lgd_Selecao", .Tipo = T::Legenda, .Pagina = "Pn_Filtros", .Itens = Legenda},
    // A cancellation made elsewhere, brought in from its file.
    {.Nome = "GrpBox_XmlCancelamento", .Caption = "Importar XML de Cancelamento", .Tipo = T::Grupo,
     .Pagina = "Pn_Filtros"},
    {.Nome = "btnEd_XmlCanc", .Caption = "Arquivo", .Tipo = T::BotaoEdit,
     .Pagina = "GrpBox_XmlCancelamento", .Pesquisa = kArquivoXml},
    {.Nome = "CmbBox_TipoCanc", .Caption = "Tipo", .Tipo = T::Combo, .Tamanho = 8, .Pagina = "GrpBox_XmlCancelamento",
     .MesmaLinha = true, .Itens = TiposXml},
    {.Nome = "btn_ConfCancXML", .Caption = "Importar", .Tipo = T::Botao, .Pagina = "GrpBox_XmlCancelamento",
     .MesmaLinha = true},
    {.Nome = "Btn_CancelarNota", .Caption = "Cancelar Nota", .Tipo = T::Botao, .Pagina = "Pn_Botoes"},
};

constexpr TControleTela kControlesPopup[] = {
    {.Nome = "Lbl_Justificativa", .Caption = "Justificativa de Cancelamento", .Tipo = T::Rotulo, .Tamanho = 40},
    {.Nome = "Ed_Justificativa", .Tipo = T::Edit, .Tamanho = 80, .Caixa = ecUpperCase},
    {.Nome = "Btn_Confirmar", .Caption = "Confirmar", .Tipo = T::Botao},
    {.Nome = "Btn_Cancelar", .Caption = "Não efetuar operação", .Tipo = T::Botao},
};

}  // namespace

// ---- the justification dialog

TfSel_NotaFiscalCancelarPopup::TfSel_NotaFiscalCancelarPopup(TComponent *AOwner)
    : TModal(AOwner), FConstrutor(std::make_unique<TConstrutorTela>(this, kControlesPopup))
{
    SetName(S("fSel_NotaFiscalCancelarPopup"));
    SetCaption(S("Justificativa de Cancelamento"));
    SetKeyPreview(true);
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint | Qt::Tool)
                   & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    // Rows and buttons both usable: the dialog has no edit mode.
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Justificativa"), false, TPapelConteiner::Consulta);
    FConstrutor->Montar();
    FConstrutor->Habilitar(false);
    Clique(FConstrutor.get(), "Btn_Confirmar", [this] { Btn_ConfirmarClick(); });
    Clique(FConstrutor.get(), "Btn_Cancelar", [this] { Btn_CancelarClick(); });
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        QWidget *e = Controle(S("Ed_Justificativa"));
        if (Key == Qt::Key_F5 && e && e->hasFocus()) {
            Key = 0;
            const QString lTexto = TPZ_Consulta::Observacao(S("TIPO = 0"));
            if (!lTexto.isEmpty()) {
                SetTexto(e, lTexto);
                TPZ_Interface::SetFocus(Controle(S("Btn_Confirmar")));
            }
            return;
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
    OnShow = [this](QObject *) {
        if (QWidget *e = Controle(S("Ed_Justificativa")))
            e->setFocus();
    };
    resize(620, 140);
}

TfSel_NotaFiscalCancelarPopup::~TfSel_NotaFiscalCancelarPopup() = default;

QWidget *TfSel_NotaFiscalCancelarPopup::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfSel_NotaFiscalCancelarPopup::ShowPopup()
{
    FJustificativa.clear();
    ShowModal();
}

void TfSel_NotaFiscalCancelarPopup::Btn_ConfirmarClick()
{
    QWidget *e = Controle(S("Ed_Justificativa"));
    const QString lTexto = Texto(e).trimmed();
    SetTexto(e, lTexto);
    if (!TSel_NotaFiscalCancelar::JustificativaValida(lTexto)) {
        TPortaMensagem::Avisar(TSel_NotaFiscalCancelar::MensagemJustificativa());
        if (e)
            e->setFocus();
        return;
    }
    FJustificativa = lTexto;
    SetModalResult(mrOk);
}

void TfSel_NotaFiscalCancelarPopup::Btn_CancelarClick()
{
    FJustificativa.clear();
    SetModalResult(mrCancel);
}

// ---- the screen

TfSel_NotaFiscalCancelar::TfSel_NotaFiscalCancelar(TComponent *AOwner)
    : TForm(AOwner), FNotaFiscalCancelar(TBase::Create<TSel_NotaFiscalCancelar>(this)),
      FFiltros(std::make_unique<TAbsMemDataSet>()), FFonteFiltros(std::make_unique<TDataSource>()),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fSel_NotaFiscalCancelar"));
    SetCaption(S("Cancelamento de Nota Fiscal"));
    SetKeyPreview(true);
    DeclararPesquisas();
    TPesquisasNomeadas &lPesquisas = TPesquisasNomeadas::Catalogo();
    if (!lPesquisas.Contem(S(kArquivoXml)))
        lPesquisas.Declarar(S(kArquivoXml), [] {
            const QString a = QFileDialog::getOpenFileName(nullptr, QString(), QString(), S("XML (*.xml)"));
            return a.isEmpty() ? Variant() : Variant(a);
        });
    CriarFiltros(*FFiltros, *FFonteFiltros);

    FConstrutor->LinhasSobreBotoes(this, S("Pn_Filtros"), true, TPapelConteiner::Consulta);
    FConstrutor->Fonte(S("Filtros"), FFonteFiltros.get());
    FNotaFiscalCancelar->CriarColunas();
    FConstrutor->Fonte(S("Notas"), FNotaFiscalCancelar->DataSource());
    FConstrutor->Montar();
    // A path has no length of its own: the edit is wide and never cuts what the dialog chose.
    if (auto *lArquivo = qobject_cast<QLineEdit *>(Controle(S("btnEd_XmlCanc"))))
        lArquivo->setMinimumWidth(lArquivo->fontMetrics().averageCharWidth() * 60);
    TPZ_Interface::FinalizarLotesDataSource();
    PeriodoPadrao();
    Combo(Controle(S("CmbBox_Modelo")))->setCurrentIndex(0);
    Combo(Controle(S("CmbBox_TipoData")))->setCurrentIndex(0);
    Combo(Controle(S("CmbBox_Ordem")))->setCurrentIndex(0);

    TextoAoEscolher(FConstrutor, "BtnEd_Empresa");
    TextoAoEscolher(FConstrutor, "BtnEd_TipoPedido");
    Clique(FConstrutor, "Btn_Consulta", [this] { Btn_ConsultaClick(); });
    Clique(FConstrutor, "Btn_LimparPesquisa", [this] { Btn_LimparPesquisaClick(); });
    Clique(FConstrutor, "Btn_CancelarNota", [this] { Btn_CancelarNotaClick(); });
    Clique(FConstrutor, "btn_ConfCancXML", [this] { btn_ConfCancXMLClick(); });
    Combo(Controle(S("CmbBox_TipoCanc")))->setCurrentIndex(0);
    if (auto *g = qobject_cast<TDBGrid *>(Controle(S("DBGrid")))) {
        FConstrutor->PintarPelaLegenda(g, S("Lgd_Selecao"), [this](int pLinha) {
            TDtSetTemp *d = FNotaFiscalCancelar->DtSet();
            const TField *f = d->FindField(QLatin1String(TBaseSelecao::CampoSelecionado));
            return f && pLinha >= 0 && d->ValueAt(pLinha, f->Index()).AsBoolean() ? 0 : 1;
        }, false);
        QObject::connect(g, &QAbstractItemView::clicked, this, [this] { FNotaFiscalCancelar->MarcaDesmarca(); });
        // Space ticks the row as a click does.
        g->OnKeyDown = [this, g, lAntes = g->OnKeyDown](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
            if (Key == Qt::Key_Space) {
                Key = 0;
                FNotaFiscalCancelar->MarcaDesmarca();
                g->viewport()->update();
                return;
            }
            if (lAntes)
                lAntes(Sender, Key, Shift);
        };
    }
    for (auto [lIndice, lNome, lMarcar] :
         {std::tuple{0, "Lbl_Selecionado", true}, std::tuple{1, "Lbl_NaoSelecionado", false}})
        if (auto *l = findChild<TLabel *>(S("Lgd_Selecao_Lbl") + QString::number(lIndice))) {
            l->SetName(QLatin1String(lNome));
            l->OnClick = [this, lMarcar](QObject *) { FNotaFiscalCancelar->MarcaDesmarcaTodos(lMarcar); };
        }
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        Teclas(FConstrutor, Sender, Key, Shift);
    };
    fSel_NotaFiscalCancelar = this;
}

TfSel_NotaFiscalCancelar::~TfSel_NotaFiscalCancelar()
{
    delete FConstrutor;
    if (fSel_NotaFiscalCancelar == this)
        fSel_NotaFiscalCancelar = nullptr;
}

QWidget *TfSel_NotaFiscalCancelar::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfSel_NotaFiscalCancelar::PeriodoPadrao()
{
    const auto [lInicial, lFinal] = TPZ_Date::PeriodoPesquisaPadrao(SysCfgGeralPadrao().PesquisaDataPadrao,
                                                                    QDate::currentDate());
    FFiltros->Edit();
    for (const auto &[lCampo, lTexto] : {std::pair{"DATA_INI", lInicial}, std::pair{"DATA_FIM", lFinal}}) {
        TField *f = FFiltros->FieldByName(S(lCampo));
        if (lTexto.trimmed().isEmpty())
            f->Clear();
        else
            f->SetAsDateTime(StrToDate(lTexto));
    }
    FFiltros->Post();
}

void TfSel_NotaFiscalCancelar::FocoInicial()
{
    TSysCfgGeral *g = Geral();
    QWidget *w = g && g->MultiEmpresa ? Controle(S("BtnEd_Empresa")) : Controle(S("CmbBox_Modelo"));
    if (w)
        TPZ_Interface::SetFocus(w);
}

void TfSel_NotaFiscalCancelar::DoShow()
{
    TForm::DoShow();
    MostrarEmpresa(FConstrutor);
    QTimer::singleShot(0, this, [this] { FocoInicial(); });
}

void TfSel_NotaFiscalCancelar::getNotaFiscalCancelar(qint32 pNotaID, int pModeloFiscal)
{
    FNotaFiscalCancelar->Fechar();
    FNotaFiscalCancelar->ID = pNotaID;
    FNotaFiscalCancelar->Modelo = pModeloFiscal;
    FNotaFiscalCancelar->ModeloNota = ModNt_Todos;
    FNotaFiscalCancelar->Abrir();
    FNotaFiscalCancelar->MarcaDesmarcaTodos(true);
}

void TfSel_NotaFiscalCancelar::Btn_ConsultaClick()
{
    const qint32 lEmpresa = EmpresaInformada(FConstrutor);
    TSel_NotaFiscalCancelar *s = FNotaFiscalCancelar;
    s->Fechar();
    s->EmpresaID = lEmpresa;
    s->TipoPedidoID = Texto(Controle(S("BtnEd_TipoPedido"))).trimmed().toInt();
    s->NumeroNota = Texto(Controle(S("NumEd_NroNota"))).trimmed().toInt();
    s->PedidoNro = Texto(Controle(S("Ed_Pedido"))).trimmed();
    const int lOrdem = Combo(Controle(S("CmbBox_Ordem")))->currentIndex();
    s->OrdemCons = lOrdem >= 0 && lOrdem < int(std::size(kOrdens)) ? kOrdens[lOrdem] : TSel_NotaFiscal::CnsOrd_Nenhuma;
    s->ModeloNota = ModNt_Todos;
    const int lModelo = Combo(Controle(S("CmbBox_Modelo")))->currentIndex();
    s->Modelo = lModelo >= 0 && lModelo < int(std::size(kModelos)) ? kModelos[lModelo] : TSel_NotaFiscal::kNenhum;
    s->PeriodoTipo = TSel_NotaFiscal::TNotaDataTipo(Combo(Controle(S("CmbBox_TipoData")))->currentIndex());
    TDateTime lIni = 0, lFim = 0;
    if (Periodo(*FFiltros, lIni, lFim)) {
        s->DataIni = lIni;
        s->DataFim = lFim;
    }
    s->Abrir();
    if (s->DtSet()->IsEmpty())
        TPortaMensagem::Avisar(S("Nota fiscal não localizada ou ja cancelada!"));
    else
        TPZ_Interface::SetFocus(Controle(S("DBGrid")));
}

void TfSel_NotaFiscalCancelar::Btn_LimparPesquisaClick()
{
    LimparFiltros(FConstrutor);
    Combo(Controle(S("CmbBox_Modelo")))->setCurrentIndex(0);
    PeriodoPadrao();
    FNotaFiscalCancelar->Fechar();
    FocoInicial();
}

void TfSel_NotaFiscalCancelar::Btn_CancelarNotaClick()
{
    TSel_NotaFiscalCancelar *s = FNotaFiscalCancelar;
    if (s->SelecionadoCount() == 0)
        throw TExceptionValidacao(S("Selecione algum registro a ser cancelado!"));
    if (!TPortaMensagem::Perguntar(S("Deseja cancelar as notas fiscais selecionadas?"), false))
        return;
    s->Prevalidar();
    QString lJustificativa;
    {
        std::unique_ptr<TfSel_NotaFiscalCancelarPopup> p(new TfSel_NotaFiscalCancelarPopup(nullptr));
        FNotaFiscalCancelarPopup = p.get();
        struct TSoltar {
            TfSel_NotaFiscalCancelarPopup *&p;
            ~TSoltar() { p = nullptr; }
        } lSoltar{FNotaFiscalCancelarPopup};
        p->ShowPopup();
        lJustificativa = p->FJustificativa;
    }
    if (!lJustificativa.isEmpty()) {
        Tf_Progress lProgresso(nullptr);
        lProgresso.SetTitulo(S("Cancelamento de Nota Fiscal"));
        lProgresso.SetProgressBarVisivel(false);
        lProgresso.Show();
        struct TFechar {
            Tf_Progress &p;
            ~TFechar() { p.Close(); }
        } lFechar{lProgresso};
        s->OnProgress = lProgresso.EventoProgresso();
        s->FJustificativa = lJustificativa;
        s->FApagarConta = false;
        s->Execute();
        s->OnProgress = {};
        TPortaMensagem::Avisar(S("As notas fiscais foram canceladas com sucesso!"));
    }
    s->Fechar();
}

void TfSel_NotaFiscalCancelar::btn_ConfCancXMLClick()
{
    QWidget *e = Controle(S("btnEd_XmlCanc"));
    const QString lArquivo = Texto(e).trimmed();
    if (lArquivo.isEmpty())
        throw TExceptionValidacao(S("Selecione o arquivo antes de fazer a importação !"));
    // The field is emptied whatever the outcome.
    struct TLimpar {
        QWidget *e;
        ~TLimpar() { SetTexto(e, QString()); }
    } lLimpar{e};
    if (Combo(Controle(S("CmbBox_TipoCanc")))->currentIndex() == 1)
        TOtr_NfeXMLCancelamento::importarXMLCancelamentoSAT(lArquivo);
    else
        TOtr_NfeXMLCancelamento::importarXMLCancelamento(lArquivo);
    TPortaMensagem::Avisar(S("Processo concluído!"));
}

void TfSel_NotaFiscalCancelar::Abrir(qint32 pNotaID, int pModeloFiscal)
{
    TRegistroFormularios::Mostrar(S("TfSel_NotaFiscalCancelar"));
    if (fSel_NotaFiscalCancelar)
        fSel_NotaFiscalCancelar->getNotaFiscalCancelar(pNotaID, pModeloFiscal);
}
