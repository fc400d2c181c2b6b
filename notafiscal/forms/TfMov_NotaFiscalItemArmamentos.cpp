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
    {.Nome = "DBBtnEd_Serie", .Caption = "N. Série Arma", .Campo = "NRO_SERIE_ARMA", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 15, .Pesquisa = "NroSerie"},
    {.Nome = "DbEd_SerieCano", .Caption = "N. Série Cano", .Campo = "NRO_SERIE_CANO", .Tamanho = 9},
    {.Nome = "DbMm_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tipo = TTipoControle::Memo, .Tamanho = 255},
    {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
     .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
     .MesmaLinha = true, .Tecla = Qt::Key_F9},
    {.Nome = "Btn_Concluir", .Caption = "Fechar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Fechar"},
};

}  // namespace

TfMov_NotaFiscalItemArmamentos::TfMov_NotaFiscalItemArmamentos(TComponent *aOwner,
                                                               TMov_NotaFiscalItemArmamentos *pMov_NotaFiscalItemArmamentos)
    : TfMov_NotaFiscalItemDetalhe(aOwner, pMov_NotaFiscalItemArmamentos, &Criar<TMov_NotaFiscalItemArmamentos>, kControles),
      FMovNotaFiscalItemArmamentos(static_cast<TMov_NotaFiscalItemArmamentos *>(Detalhe()))
{
    SetName(QStringLiteral("fMov_NotaFiscalItemArmamentos"));
    SetCaption(QStringLiteral("Detalhamento Especifico de Armamentos"));
    setMinimumSize(627, 501);
    auto *lLayout = new QVBoxLayout(this);
    auto *lLinhaComandos = new QHBoxLayout;
    TPanel *lComandos = Painel("Pn_Comandos", lLinhaComandos);
    lLinhaComandos->addStretch(1);
    auto *lColuna = new QVBoxLayout;
    TPanel *lLista = Painel("Pn_Lista", lColuna);
    auto *lColunaEdicao = new QVBoxLayout;
    TPanel *lEdicao = Painel("Pn_Edicao", lColunaEdicao);
    auto *lLinhaFechar = new QHBoxLayout;
    TPanel *lFechar = Painel("Pn_Fechar", lLinhaFechar);
    lLinhaFechar->addStretch(1);
    lLayout->addWidget(lComandos);
    lLayout->addWidget(lEdicao);
    lLayout->addWidget(lLista, 1);
    lLayout->addWidget(lFechar);
    Construtor()->Conteiner(QStringLiteral("Pn_Edicao"), lEdicao, lColunaEdicao, 0, TPapelConteiner::Edicao, true);
    Construtor()->Conteiner(QStringLiteral("Pn_Comandos"), lComandos, lLinhaComandos, 0, TPapelConteiner::Comandos);
    Construtor()->Conteiner(QStringLiteral("Pn_Lista"), lLista, lColuna, 0, TPapelConteiner::Consulta);
    Construtor()->Conteiner(QStringLiteral("Pn_Fechar"), lFechar, lLinhaFechar, 1, TPapelConteiner::Consulta);
    Montar();
    Ligar("Btn_Novo", [this] { Btn_NovoClick(); });
    Ligar("Btn_Editar", [this] { Btn_EditarClick(); });
    Ligar("Btn_Excluir", [this] { Btn_ExcluirClick(); });
    Ligar("Btn_Gravar", [this] { Btn_GravarClick(); });
    Ligar("Btn_Cancelar", [this] { Btn_CancelarClick(); });
    Ligar("Btn_Concluir", [this] { Btn_ConcluirClick(); });
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        if (Construtor()->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    HabilitaEdicao(false);
}

bool TfMov_NotaFiscalItemArmamentos::TemLinha() const
{
    return !FMovNotaFiscalItemArmamentos->DtSet()->IsEmpty();
}

void TfMov_NotaFiscalItemArmamentos::HabilitaEdicao(bool pEdicao)
{
    Construtor()->Habilitar(pEdicao);
}

void TfMov_NotaFiscalItemArmamentos::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    FMovNotaFiscalItemArmamentos->DtSet()->First();
    HabilitaEdicao(false);
    // Weapons are changed only while their item is.
    const bool lPermite = Editavel();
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
