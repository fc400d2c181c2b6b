/*
 * Maintains the monthly ICMS credit rates a company under Simples Nacional passes to its
 * customers, through a full screen and a small dialog. The screen searches by code, month, year
 * and company, and asks for confirmation before saving a zero commerce rate. The dialog is opened
 * through its static Insert(), which starts a row for a given company and month, lets the user
 * type only the rates and returns the new row's ID. Both edit through the same kind of
 * registration object, but each form has its own instance.
 */
#include "tributacao/forms/TfCad_CadastroSimplesNacionalICMS.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "DateUtils.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAplicacaoGuardada.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "bPZ_Mensagem.h"
#include "tributacao/forms/PesquisasFiscais.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"
#include "consulta/TTextosChave.h"

namespace {

TItensTela Meses(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                          QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"),
                          QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
                          QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro"),
                          QStringLiteral("Todos")});
}

// The methods find these controls by name and use some without a null check, so renaming one here
// means changing its uses as well.
constexpr TControleTela kControles[] = {
    {.Nome = "GrpBox_Pesquisa", .Caption = "Pesquisa", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Consulta"},
    {.Nome = "Lbl_Codigo", .Caption = "Código", .Tipo = TTipoControle::Rotulo, .Pagina = "GrpBox_Pesquisa", .Ordem = 1},
    {.Nome = "CmbBox_Mes", .Caption = "Período", .Tipo = TTipoControle::Combo, .Pagina = "GrpBox_Pesquisa", .Ordem = 3,
     .Itens = Meses},
    {.Nome = "SpnEd_Ano", .Caption = "Ano", .Tipo = TTipoControle::Numero, .Tamanho = 4, .Pagina = "GrpBox_Pesquisa",
     .Ordem = 3, .MesmaLinha = true},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pagina = "GrpBox_Pesquisa", .Ordem = 4, .Pesquisa = "Empresa"},
    {.Nome = "Lbl_EmpresaRazao", .Tipo = TTipoControle::Rotulo, .Pagina = "GrpBox_Pesquisa", .Ordem = 4,
     .MesmaLinha = true},
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DbBtnEd_Empresa", .Caption = "Empresa", .Campo = "FK_CADASTRO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 9, .Pesquisa = "Empresa", .NomeTexto = "DBLbl_EmpresaFantasia", .CampoTexto = "LKP_EMPRESA"},
    {.Nome = "DBEd_Periodo", .Caption = "Mês/Ano", .Campo = "PERIODO", .Tamanho = 7},
    {.Nome = "DBEd_ICMSPercentual", .Caption = "% ICMS Comércio", .Campo = "ICMS_CREDITO_ALIQUOTA",
     .Tipo = TTipoControle::Moeda, .Tamanho = 8},
    {.Nome = "DBEd_ICMSPercentualIndustria", .Caption = "% ICMS Indústria", .Campo = "ICMS_CREDITO_ALIQUOTA_IND",
     .Tipo = TTipoControle::Moeda, .Tamanho = 8},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "LKP_EMPRESA", .Titulo = "Empresa", .Largura = 260},
    {.Campo = "PERIODO", .Titulo = "Mês/Ano", .Largura = 80},
    {.Campo = "ICMS_CREDITO_ALIQUOTA", .Titulo = "% ICMS Comércio", .Largura = 120},
    {.Campo = "ICMS_CREDITO_ALIQUOTA_IND", .Titulo = "% ICMS Indústria", .Largura = 120},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Crédito ICMS Simples Nacional"),
        .NomeForm = QStringLiteral("fCad_CadastroSimplesNacionalICMS"),
        .PerguntaCancelar = QStringLiteral("Deseja cancelar a inclusão ou alteração desta aliq de icms para credito de "
                                           "simples nacional?"),
        .PerguntaExcluir = QStringLiteral("Deseja excluir esta aliq de icms para credito de simples nacional?"),
        .Base = {.Consulta = {.Nome = "Ed_Codigo", .Pagina = "GrpBox_Pesquisa", .Ordem = 2}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

// Blank, zero or non-numeric text gives an empty name without a look-up; "12a", for example,
// converts to 0.
QString NomeDaEmpresa(const QString &pCodigo)
{
    return pCodigo.trimmed().toInt() == 0 ? QString() : TextosChave::Empresa(Variant(pCodigo));
}

}  // namespace

TfCad_CadastroSimplesNacionalICMS::TfCad_CadastroSimplesNacionalICMS(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_CadastroSimplesNacionalICMS::ID})
{
    // Declared here too, so the company button finds its lookup even when the form is created
    // without the module's registration.
    DeclararPesquisasFiscais();
    Vincular();
    TPZ_Interface::SetKeyPress(Ed_Consulta, [](QObject *Sender, QChar &Key) { TPZ_Interface::KeyPressNumeric(Sender, Key); });
    // The signal comes when the user presses Enter or leaves the edit, not at each key, so the
    // company is looked up once the code is complete.
    QObject::connect(Edit("BtnEd_Empresa"), &QLineEdit::editingFinished, this,
                     [this] { DispararEvento([this] { EmpresaDaPesquisaSaiu(); }); });
    Meses()->setCurrentIndex(12);
}

QComboBox *TfCad_CadastroSimplesNacionalICMS::Meses() const
{
    return Controle<QComboBox>(QStringLiteral("CmbBox_Mes"));
}

QLineEdit *TfCad_CadastroSimplesNacionalICMS::Edit(const char *pNome) const
{
    return Controle<QLineEdit>(QLatin1String(pNome));
}

// Shows the name of the typed company. A code without a name is erased, which leaves the search
// without a company filter instead of with one that matches nothing.
void TfCad_CadastroSimplesNacionalICMS::EmpresaDaPesquisaSaiu()
{
    const QString lNome = NomeDaEmpresa(Edit("BtnEd_Empresa")->text());
    if (lNome.isEmpty())
        Edit("BtnEd_Empresa")->clear();
    Controle<QLabel>(QStringLiteral("Lbl_EmpresaRazao"))->setText(lNome);
}

void TfCad_CadastroSimplesNacionalICMS::EmpresaPadraoNaPesquisa()
{
    const qint32 lEmpresa = SysCfgGeralPadrao().EmpresaId;
    Edit("BtnEd_Empresa")->setText(lEmpresa ? QString::number(lEmpresa) : QString());
    // Setting the text in code does not emit editingFinished, so the name label has to be
    // refreshed by hand.
    EmpresaDaPesquisaSaiu();
}

void TfCad_CadastroSimplesNacionalICMS::DoShow()
{
    Edit("SpnEd_Ano")->setText(QString::number(QDate::currentDate().year()));
    // With a single company the edit is locked and keeps the default that is filled in just below.
    Edit("BtnEd_Empresa")->setEnabled(SysCfgGeralPadrao().MultiEmpresa);
    EmpresaPadraoNaPesquisa();
    // The base runs last, so whatever it does on showing finds the year and company already filled
    // in.
    TfCad_CadastroPadrao::DoShow();
}

void TfCad_CadastroSimplesNacionalICMS::HabilitaForm(bool pEdicao)
{
    // The base goes first because it sets the controls as a group; the company edit is then
    // narrowed to installations with more than one company.
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    QWidget *lEmpresa = Controle(QStringLiteral("DbBtnEd_Empresa"));
    lEmpresa->setEnabled(pEdicao && SysCfgGeralPadrao().MultiEmpresa);
    // A disabled control cannot take the focus, so with a single company the cursor starts on the
    // period.
    if (pEdicao)
        TPZ_Interface::SetFocus(lEmpresa->isEnabled() ? lEmpresa : Controle(QStringLiteral("DBEd_Periodo")));
}

void TfCad_CadastroSimplesNacionalICMS::Pesquisar()
{
    FConsulta->ID = Ed_Consulta->Text().trimmed().toInt();
    FConsulta->Empresa = Edit("BtnEd_Empresa")->text().trimmed().toInt();
    const int lAno = Edit("SpnEd_Ano")->text().trimmed().toInt();
    // A year outside 2000 to 2100 is replaced by the current one: "24" or an empty box searches
    // this year. The box itself keeps what was typed.
    FConsulta->SetAno(lAno >= 2000 && lAno <= 2100 ? lAno : QDate::currentDate().year());
    FConsulta->SetMes(Meses()->currentIndex() + 1);
    FConsulta->Abrir();
}

void TfCad_CadastroSimplesNacionalICMS::LimparPesquisa()
{
    // Clearing goes back to the starting filters, not to empty ones: all months, the current year
    // and the default company.
    Meses()->setCurrentIndex(12);
    Edit("SpnEd_Ano")->setText(QString::number(QDate::currentDate().year()));
    EmpresaPadraoNaPesquisa();
    TfCad_CadastroPadrao::LimparPesquisa();
}

void TfCad_CadastroSimplesNacionalICMS::Gravar()
{
    // The company is checked before the rate, so the user is not asked to accept a zero on a
    // record that cannot be saved yet.
    if (Edit("DbBtnEd_Empresa")->text().trimmed().isEmpty()) {
        TPortaMensagem::Avisar(QStringLiteral("Preencha a Empresa Antes"));
        return;
    }
    // What is typed, not yet in the field: the edit writes it when the row posts.
    const double lComercio =
        QString(Edit("DBEd_ICMSPercentual")->text().trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (lComercio == 0 &&
        !TPZ_Mensagem::Confirmacao(QStringLiteral("Atenção: Você informou como aliquota ZERO.\rNessa situação, teu "
                                                  "cliente NÃO TERÁ CRÉDITO DE ICMS\rDO SIMPLES NACIONAL\rAceita Assim "
                                                  "Mesmo?"))) {
        // Refusing the zero rate goes to the search page and leaves before the base's save, so
        // nothing is posted by this call.
        MostrarConsulta();
        return;
    }
    TfCad_CadastroPadrao::Gravar();
    // If the record is still being edited after the save, the user stays on the page with the
    // data.
    if (!EmEdicao())
        MostrarConsulta();
}

void TfCad_CadastroSimplesNacionalICMS::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    // The record is brought to the main page first, so the question is asked with the data in
    // view.
    MostrarPrincipal();
    if (TPZ_Mensagem::Confirmacao(FDescricao.PerguntaExcluir)) {
        FCadastro->Excluir();
        // The deletion is made on the data set and then sent to the database as a separate step.
        FCadastro->SendToDB();
    }
    // The search is reopened whether or not the user confirmed, so the grid shows what the
    // database holds now. An error above skips this and leaves the method at once.
    FConsulta->Fechar();
    MostrarConsulta();
    Pesquisar();
}

namespace {

// Company and month are labels because Insert() fills them; only the two rates can be typed. No
// page is given, since the dialog has a single container.
constexpr TControleTela kControlesDialogo[] = {
    {.Nome = "DBLbl_Empresa", .Caption = "Empresa", .Campo = "LKP_EMPRESA", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBLbl_Periodo", .Caption = "Mês/Ano", .Campo = "PERIODO", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBEd_ICMSPercentual", .Caption = "% ICMS Comércio", .Campo = "ICMS_CREDITO_ALIQUOTA",
     .Tipo = TTipoControle::Moeda, .Tamanho = 8},
    {.Nome = "DBEd_ICMSPercentualIndustria", .Caption = "% ICMS Indústria", .Campo = "ICMS_CREDITO_ALIQUOTA_IND",
     .Tipo = TTipoControle::Moeda, .Tamanho = 8},
};

}  // namespace

TfCad_CadastroSimplesNacionalICMSSimples::TfCad_CadastroSimplesNacionalICMSSimples(TComponent *AOwner)
    : TModal(AOwner),
      FCadastroSimplesNacionalICMSCad(TBase::Create<TCad_CadastroSimplesNacionalICMS>(this)),
      FConstrutor(new TConstrutorTela(this, kControlesDialogo))
{
    SetName(QStringLiteral("fCad_CadastroSimplesNacionalICMSSimples"));
    SetCaption(QStringLiteral("Crédito de ICMS p/ Simples Nacional"));
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    Lbl_Subtitulo = new TLabel(this, this);
    Lbl_Subtitulo->SetName(QStringLiteral("Lbl_Subtitulo"));
    Lbl_Subtitulo->setWordWrap(true);
    lLayout->addWidget(Lbl_Subtitulo);
    auto *lCampos = new QWidget(this);
    auto *lLayoutCampos = new QVBoxLayout(lCampos);
    lLayout->addWidget(lCampos);
    Btn_Gravar = new TButton(this, this);
    Btn_Gravar->SetName(QStringLiteral("Btn_Gravar"));
    Btn_Gravar->SetCaption(QStringLiteral("Gravar [F10]"));
    // Keeps Enter in a rate edit from pressing the button and saving too early.
    Btn_Gravar->setAutoDefault(false);
    Btn_Gravar->OnClick = [this](QObject *) { Gravar(); };
    lLayout->addWidget(Btn_Gravar, 0, Qt::AlignRight);
    // The container and the data source are given to the builder before Montar(), which creates
    // the controls from them.
    FConstrutor->Conteiner(QStringLiteral("Pn_Campos"), lCampos, lLayoutCampos, 0, TPapelConteiner::Edicao, true);
    FConstrutor->Fonte(QString(), FCadastroSimplesNacionalICMSCad);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    // The form sees the keys before its controls because key preview is on. The save button is the
    // only one passed, so no other shortcut has a button to press.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        TPZ_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Gravar, nullptr);
    };
    // Closing is refused while the rates are being typed.
    OnCloseQuery = [this](QObject *, bool &CanClose) {
        // Gravar() posts the row before it sets mrOk, so after a successful save the window can
        // close.
        CanClose = ModalResult() == mrOk || FCadastroSimplesNacionalICMSCad->DtSet()->State() != dsInsert;
    };
    resize(460, 260);
}

TfCad_CadastroSimplesNacionalICMSSimples::~TfCad_CadastroSimplesNacionalICMSSimples()
{
    // Deleted in the destructor's body, while the form and the widgets the builder worked on still
    // exist.
    delete FConstrutor;
}

void TfCad_CadastroSimplesNacionalICMSSimples::Gravar()
{
    // If posting raises, mrOk is not set and the dialog stays open with the typed rates.
    FCadastroSimplesNacionalICMSCad->Gravar();
    SetModalResult(mrOk);
}

// Asks the user for the rates of one company and month. Returns true with the new ID in pId once
// the row is saved and sent; otherwise returns false with pId at 0. Errors are passed on after the
// dialog is freed.
bool TfCad_CadastroSimplesNacionalICMSSimples::Insert(qint32 pEmpresaId, const QDate &pPeriodo, qint32 &pId)
{
    auto *f = TComponent::Create<TfCad_CadastroSimplesNacionalICMSSimples>(nullptr);
    TCad_CadastroSimplesNacionalICMS *c = f->FCadastroSimplesNacionalICMSCad;
    pId = 0;
    try {
        c->Incluir();
        c->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(pEmpresaId);
        c->Campo(QStringLiteral("PERIODO"))->SetAsDateTime(QDateToDateTime(pPeriodo));
        // The message quotes the rate of the month before: for a period of 01/01/2024 it is the
        // one of 01/12/2023.
        const double lAnterior = c->AliquotaDoMes(pEmpresaId, pPeriodo.addMonths(-1));
        f->Lbl_Subtitulo->setText(QStringLiteral("A Aliquota atual (%1) de crédito para o seu cliente esta desatualizada.\n"
                                                 "Voce precisa cadastrar uma NOVA aliquota, de acordo com: Paragrafo 1º "
                                                 "do artigo 23 da LC 123/06.")
                                      .arg(FormatFloat(QStringLiteral("0.00"), lAnterior)));
        if (f->ShowModal() == mrOk) {
            // The dialog's save only posts the row; it is sent to the database here, before its ID
            // is read.
            c->SendToDB();
            pId = c->Campo(QStringLiteral("ID"))->AsInteger();
        } else {
            c->Cancelar();
        }
    } catch (...) {
        // The registration object was created with the dialog as owner, so freeing the dialog
        // covers both.
        delete f;
        throw;
    }
    delete f;
    return pId != 0;
}
