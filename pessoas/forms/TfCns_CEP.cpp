#include "pessoas/forms/TfCns_CEP.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

#include "ListasComuns.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBaseDadosCEP.h"
#include "TBaseSistema.h"
#include "TControl.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "pessoas/TCns_CEP.h"
#include "uT_ConfiguracaoTipos.h"

namespace {

constexpr const char *kSimples = "Grp_PsqSimplificada";
constexpr const char *kAvancada = "Grp_PsqAvancada";

TItensTela ItensUF(TBaseSistema *)
{
    return ItensDeTextos(UFsDasListas());
}

constexpr TColunaTela kColunas[] = {
    {.Campo = "LOGRADOURO_COMPLETO", .Titulo = "Logradouro", .Largura = 300},
    {.Campo = "BAIRRO", .Titulo = "Bairro", .Largura = 160},
    {.Campo = "CIDADE", .Titulo = "Cidade", .Largura = 160},
    {.Campo = "UF", .Titulo = "UF", .Largura = 40},
    {.Campo = "CEP", .Titulo = "CEP", .Largura = 80},
};

constexpr TControleTela kControles[] = {
    {.Nome = kSimples, .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel, .Aberto = true},
    {.Nome = "Ed_ChaveConsulta", .Caption = "Consulta", .Caixa = ecUpperCase, .Pagina = kSimples},
    {.Nome = "Btn_PesquisarSimples", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao, .Pagina = kSimples},
    {.Nome = "Btn_LimparPesquisaSimples", .Caption = "Limpar Pesquisa[F4]", .Tipo = TTipoControle::Botao,
     .Pagina = kSimples},
    {.Nome = kAvancada, .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel, .Avancada = true},
    {.Nome = "CmbBox_UF", .Caption = "UF", .Tipo = TTipoControle::Combo, .Pagina = kAvancada, .Itens = ItensUF,
     .Filtro = "UF"},
    {.Nome = "DBEd_Logradouro", .Caption = "Logradouro", .Tamanho = 40, .Caixa = ecUpperCase, .Pagina = kAvancada,
     .MesmaLinha = true, .Filtro = "LOGRADOURO"},
    {.Nome = "DBEd_Cidade", .Caption = "Cidade", .Tamanho = 25, .Caixa = ecUpperCase, .Pagina = kAvancada,
     .MesmaLinha = true, .Filtro = "CIDADE"},
    {.Nome = "Btn_Pesquisar", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao, .Pagina = kAvancada},
    {.Nome = "Btn_LimparPesquisaAvancada", .Caption = "Limpar Pesquisa[F4]", .Tipo = TTipoControle::Botao,
     .Pagina = kAvancada},
    {.Nome = "DBGr_CEP", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunas, .SomenteLeitura = true},
};

}  // namespace

TfCns_CEP::TfCns_CEP(TComponent *AOwner) : TModal(AOwner), FConsulta(TBase::Create<TCns_CEP>(this))
{
    SetName(QStringLiteral("fCns_CEP"));
    SetCaption(QStringLiteral("Consulta CEP - (ESC) para sair"));
    SetKeyPreview(true);
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Sender, Key, Shift); };
    // The grid's columns exist before the first search opens the query.
    for (const TColunaTela &c : kColunas)
        FConsulta->DtSet()->FieldDefs().Add(QString::fromLatin1(c.Campo), ftString, 150);
    FConstrutor = new TConstrutorTela(this, kControles);
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Fonte(QString(), FConsulta->DataSource());
    FConstrutor->Montar();
    if (auto *c = qobject_cast<QComboBox *>(Controle(QStringLiteral("CmbBox_UF"))))
        c->setCurrentIndex(-1);
    const auto Clique = [this](const char *pNome, std::function<void()> pAcao) {
        if (auto *b = dynamic_cast<TButton *>(Controle(QString::fromLatin1(pNome))))
            b->OnClick = [pAcao](QObject *) { pAcao(); };
    };
    Clique("Btn_PesquisarSimples", [this] { PesquisarSimples(); });
    Clique("Btn_Pesquisar", [this] { Pesquisar(); });
    Clique("Btn_LimparPesquisaSimples", [this] { LimparPesquisa(true); });
    Clique("Btn_LimparPesquisaAvancada", [this] { LimparPesquisa(false); });
    resize(820, 520);
}

TfCns_CEP::~TfCns_CEP()
{
    delete FConstrutor;
}

QWidget *TfCns_CEP::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfCns_CEP::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    // The set-up every created screen gets (installed by the start path).
    if (const auto &lSetup = TPZ_Interface::EtapasCreateForm().SetupInterface)
        lSetup(this, true);
    auto *lSimples = qobject_cast<TGroupBoxDinamico *>(Controle(QString::fromLatin1(kSimples)));
    auto *lAvancada = qobject_cast<TGroupBoxDinamico *>(Controle(QString::fromLatin1(kAvancada)));
    if (!lSimples || !lAvancada)
        return;
    // The older directory has no search key: only the advanced box searches it.
    if (TBaseDadosCEP::BD()->BaseNova()) {
        lSimples->setVisible(true);
        lSimples->SetAberto(true);
        TPZ_Interface::SetFocus(Controle(QStringLiteral("Ed_ChaveConsulta")));
    } else {
        lAvancada->SetAberto(true);
        lSimples->SetAberto(false);
        lSimples->setVisible(false);
        TPZ_Interface::SetFocus(Controle(QStringLiteral("CmbBox_UF")));
    }
}

void TfCns_CEP::PesquisarSimples()
{
    FConsulta->ChaveConsulta = TextoDe(Controle(QStringLiteral("Ed_ChaveConsulta"))).trimmed();
    FConsulta->Abrir();
    if (FConsulta->DtSet()->IsEmpty())
        TPZ_Interface::SetFocus(Controle(QStringLiteral("Ed_ChaveConsulta")));
    else
        TPZ_Interface::SetFocus(Controle(QStringLiteral("DBGr_CEP")));
}

void TfCns_CEP::Pesquisar()
{
    FConstrutor->DefinirFiltros(FConsulta);
    FConsulta->Abrir();
    TPZ_Interface::SetFocus(Controle(FConsulta->DtSet()->IsEmpty() ? QStringLiteral("CmbBox_UF")
                                                                   : QStringLiteral("DBGr_CEP")));
}

void TfCns_CEP::LimparPesquisa(bool pSimples)
{
    for (const char *n : {"Ed_ChaveConsulta", "DBEd_Cidade", "DBEd_Logradouro"})
        if (auto *e = qobject_cast<QLineEdit *>(Controle(QString::fromLatin1(n))))
            e->clear();
    if (auto *c = qobject_cast<QComboBox *>(Controle(QStringLiteral("CmbBox_UF"))))
        c->setCurrentIndex(-1);
    FConsulta->Fechar(true);
    TPZ_Interface::SetFocus(Controle(pSimples ? QStringLiteral("Ed_ChaveConsulta") : QStringLiteral("DBEd_Logradouro")));
}

void TfCns_CEP::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    switch (Key) {
    case Qt::Key_Escape:
        Key = 0;
        SetModalResult(mrCancel);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget *lGrade = Controle(QStringLiteral("DBGr_CEP"));
        if (lGrade && lGrade->hasFocus() && FConsulta->DtSet()->Active() && !FConsulta->DtSet()->IsEmpty()) {
            Key = 0;
            SetModalResult(mrOk);
            return;
        }
        break;
    }
    case Qt::Key_F4:
        Key = 0;
        LimparPesquisa(TBaseDadosCEP::BD()->BaseNova());
        return;
    default:
        break;
    }
    TPZ_Interface::KeyDown(Sender, Key, Shift, false);
}

QString TCns_CepLogradouro::Consulta()
{
    std::unique_ptr<TfCns_CEP> f(TComponent::Create<TfCns_CEP>(nullptr));
    if (f->ShowModal() != mrOk || !f->FConsulta->DtSet()->Active() || f->FConsulta->DtSet()->IsEmpty())
        return QString();
    return f->FConsulta->Campo(QStringLiteral("CEP"))->AsString();
}

void TCns_CepLogradouro::DeclararEm(TBaseSistema *pEndereco)
{
    pEndereco->Pesquisas().Declarar(QStringLiteral("CEP"), [] {
        const QString lCep = Consulta();
        return lCep.isEmpty() ? Variant::Unassigned() : Variant(lCep);
    });
}
