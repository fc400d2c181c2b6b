#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"
#include "uT_TipoComumException.h"

namespace {

TItensTela TiposArma(TBaseSistema *)
{
    TItensTela l;
    const QStringList &t = NotaFiscalDetalhe::TextosTipoArma();
    for (int i = 0; i < t.size(); ++i)
        l << qMakePair(QString::number(i), t.at(i));
    return l;
}

constexpr TColunaTela kColunas[] = {{.Campo = "TIPO_ARMA", .Titulo = "Tipo da Arma", .Largura = 138, .SomenteLeitura = true},
                                    {.Campo = "NRO_SERIE_ARMA", .Titulo = "N. Série Arma", .Largura = 120, .SomenteLeitura = true},
                                    {.Campo = "NRO_SERIE_CANO", .Titulo = "N. Série Cano", .Largura = 120, .SomenteLeitura = true}};

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Produto", .Caption = "Produto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 60,
     .Fonte = "Item", .Pagina = "Pn_Lista"},
    {.Nome = "DbGrd_Detalhes", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Lista", .Colunas = kColunas,
     .SomenteLeitura = true},
    {.Nome = "Btn_Novo", .Caption = "Novo [F2]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos",
     .Tecla = Qt::Key_F2},
    {.Nome = "Btn_Editar", .Caption = "Editar [F3]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos",
     .Tecla = Qt::Key_F3},
    {.Nome = "Btn_Excluir", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos"},
    {.Nome = "DbCmbBx_TipoArma", .Caption = "Tipo da Arma", .Campo = "TIPO_ARMA", .Tipo = TTipoControle::Combo,
     .Itens = TiposArma},
    {.Nome = "DBBtnEd_Serie", .Caption = "N. Série Arma", .Campo = "NRO_SERIE_ARMA", .Tamanho = 15},
    {.Nome = "DbEd_SerieCano", .Caption = "N. Série Cano", .Campo = "NRO_SERIE_CANO", .Tamanho = 9},
    {.Nome = "DbMm_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tipo = TTipoControle::Memo, .Tamanho = 255},
    {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
     .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
     .MesmaLinha = true, .Tecla = Qt::Key_F9},
    {.Nome = "Btn_Concluir", .Caption = "Fechar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Fechar"},
};

// A form opened by name without an item works on an empty invoice of its own.
template <class T>
T *DetalheProprio(TComponent *pForm)
{
    auto *n = TBase::Create<TMov_NotaFiscal>(pForm);
    return TBase::Create<T>(TBase::Create<TMov_NotaFiscalItem>(n));
}

}  // namespace

TfMov_NotaFiscalItemArmamentos::TfMov_NotaFiscalItemArmamentos(TComponent *aOwner,
                                                               TMov_NotaFiscalItemArmamentos *pMov_NotaFiscalItemArmamentos)
    : TModal(aOwner), FMovNotaFiscalItemArmamentos(pMov_NotaFiscalItemArmamentos ? pMov_NotaFiscalItemArmamentos : DetalheProprio<TMov_NotaFiscalItemArmamentos>(this)),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fMov_NotaFiscalItemArmamentos"));
    SetCaption(QStringLiteral("Detalhamento Especifico de Armamentos"));
    SetKeyPreview(true);
    setMinimumSize(627, 501);
    auto *lLayout = new QVBoxLayout(this);
    const auto lPainel = [this](const char *pNome) {
        auto *p = new TPanel(this);
        p->SetName(QLatin1String(pNome));
        p->SetBevelOuter(bvNone);
        return p;
    };
    TPanel *lComandos = lPainel("Pn_Comandos");
    auto *lLinhaComandos = new QHBoxLayout(lComandos);
    lLinhaComandos->setContentsMargins(0, 0, 0, 0);
    lLinhaComandos->addStretch(1);
    TPanel *lLista = lPainel("Pn_Lista");
    auto *lColuna = new QVBoxLayout(lLista);
    lColuna->setContentsMargins(0, 0, 0, 0);
    TPanel *lEdicao = lPainel("Pn_Edicao");
    auto *lColunaEdicao = new QVBoxLayout(lEdicao);
    lColunaEdicao->setContentsMargins(0, 0, 0, 0);
    TPanel *lFechar = lPainel("Pn_Fechar");
    auto *lLinhaFechar = new QHBoxLayout(lFechar);
    lLinhaFechar->setContentsMargins(0, 0, 0, 0);
    lLinhaFechar->addStretch(1);
    lLayout->addWidget(lComandos);
    lLayout->addWidget(lEdicao);
    lLayout->addWidget(lLista, 1);
    lLayout->addWidget(lFechar);
    FConstrutor->Conteiner(QStringLiteral("Pn_Edicao"), lEdicao, lColunaEdicao, 0, TPapelConteiner::Edicao, true);
    FConstrutor->Conteiner(QStringLiteral("Pn_Comandos"), lComandos, lLinhaComandos, 0, TPapelConteiner::Comandos);
    FConstrutor->Conteiner(QStringLiteral("Pn_Lista"), lLista, lColuna, 0, TPapelConteiner::Consulta);
    FConstrutor->Conteiner(QStringLiteral("Pn_Fechar"), lFechar, lLinhaFechar, 1, TPapelConteiner::Consulta);
    FConstrutor->Fonte(QString(), FMovNotaFiscalItemArmamentos);
    FConstrutor->Fonte(QStringLiteral("Item"), dynamic_cast<TBaseSistema *>(FMovNotaFiscalItemArmamentos->Owner()));
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    const auto Ligar = [this](const char *pNome, void (TfMov_NotaFiscalItemArmamentos::*pAcao)()) {
        if (auto *b = qobject_cast<TButton *>(Controle(QLatin1String(pNome))))
            // A key reaches a button the state has disabled: it does nothing then.
            b->OnClick = [this, b, pAcao](QObject *) {
                if (b->isEnabled())
                    (this->*pAcao)();
            };
    };
    Ligar("Btn_Novo", &TfMov_NotaFiscalItemArmamentos::Btn_NovoClick);
    Ligar("Btn_Editar", &TfMov_NotaFiscalItemArmamentos::Btn_EditarClick);
    Ligar("Btn_Excluir", &TfMov_NotaFiscalItemArmamentos::Btn_ExcluirClick);
    Ligar("Btn_Gravar", &TfMov_NotaFiscalItemArmamentos::Btn_GravarClick);
    Ligar("Btn_Cancelar", &TfMov_NotaFiscalItemArmamentos::Btn_CancelarClick);
    Ligar("Btn_Concluir", &TfMov_NotaFiscalItemArmamentos::Btn_ConcluirClick);
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    HabilitaEdicao(false);
}

TfMov_NotaFiscalItemArmamentos::~TfMov_NotaFiscalItemArmamentos()
{
    delete FConstrutor;
}

QWidget *TfMov_NotaFiscalItemArmamentos::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

bool TfMov_NotaFiscalItemArmamentos::Editando() const
{
    const TDataSetState s = FMovNotaFiscalItemArmamentos->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

bool TfMov_NotaFiscalItemArmamentos::TemLinha() const
{
    return !FMovNotaFiscalItemArmamentos->DtSet()->IsEmpty();
}

void TfMov_NotaFiscalItemArmamentos::HabilitaEdicao(bool pEdicao)
{
    FConstrutor->Habilitar(pEdicao);
}

void TfMov_NotaFiscalItemArmamentos::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    FMovNotaFiscalItemArmamentos->DtSet()->First();
    HabilitaEdicao(false);
    auto *lItem = dynamic_cast<TMov_NotaFiscalItem *>(FMovNotaFiscalItemArmamentos->Owner());
    // Weapons are changed only while their item is.
    const bool lPermite = FValida || !lItem || lItem->DtSet()->State() == dsEdit || lItem->DtSet()->State() == dsInsert;
    for (const char *b : {"Btn_Novo", "Btn_Editar", "Btn_Excluir"})
        Controle(QLatin1String(b))->setEnabled(lPermite);
    if (QWidget *b = Controle(QLatin1String(lPermite ? "Btn_Novo" : "Btn_Concluir")))
        b->setFocus();
}

void TfMov_NotaFiscalItemArmamentos::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (Editando()) {
        if (!TPortaMensagem::Perguntar(
                QStringLiteral("Existe um item sem concluir alteracao, deseja realmente sair sem gravar?"), false)) {
            Action = caNone;
            return;
        }
        FMovNotaFiscalItemArmamentos->Cancelar();
    }
    TModal::FormClose(Sender, Action);
}

void TfMov_NotaFiscalItemArmamentos::Btn_NovoClick()
{
    FMovNotaFiscalItemArmamentos->Incluir();
    HabilitaEdicao(true);
    if (QWidget *c = Controle(QStringLiteral("DbCmbBx_TipoArma")); c && c->isEnabled())
        c->setFocus();
}

void TfMov_NotaFiscalItemArmamentos::Btn_EditarClick()
{
    if (!TemLinha())
        return;
    FMovNotaFiscalItemArmamentos->Editar();
    HabilitaEdicao(true);
    if (QWidget *c = Controle(QStringLiteral("DbCmbBx_TipoArma")); c && c->isEnabled())
        c->setFocus();
}

void TfMov_NotaFiscalItemArmamentos::Btn_ExcluirClick()
{
    if (TemLinha())
        FMovNotaFiscalItemArmamentos->Excluir();
}

void TfMov_NotaFiscalItemArmamentos::Btn_GravarClick()
{
    // A refused row keeps the editing state; the entity's message goes to the handler.
    FMovNotaFiscalItemArmamentos->Gravar();
    HabilitaEdicao(false);
    if (QWidget *b = Controle(QStringLiteral("Btn_Novo")))
        b->setFocus();
}

void TfMov_NotaFiscalItemArmamentos::Btn_CancelarClick()
{
    FMovNotaFiscalItemArmamentos->Cancelar();
    HabilitaEdicao(false);
}

void TfMov_NotaFiscalItemArmamentos::Btn_ConcluirClick()
{
    Close();
}
