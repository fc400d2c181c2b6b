#include "notafiscal/forms/TfMov_NotaFiscalItemVeiculosNovos.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"
#include "uT_TipoComumException.h"

namespace {

// The texts of a coded column, each stored as its position.
template <const char *ACampo>
TItensTela Codigos(TBaseSistema *)
{
    TItensTela l;
    const QStringList t = NotaFiscalDetalhe::TextosVeiculo(QLatin1String(ACampo));
    for (int i = 0; i < t.size(); ++i)
        l << qMakePair(QString::number(i), t.at(i));
    return l;
}

constexpr char kTipoOperacao[] = "TIPO_OPERACAO";
constexpr char kCombustivel[] = "TIPO_COMBUSTIVEL";
constexpr char kTipoVeiculo[] = "TIPO_VEICULO";
constexpr char kEspecie[] = "ESPECIE_VEICULO";
constexpr char kVin[] = "CODIGO_VIN";
constexpr char kCondicao[] = "CONDICAO_VEICULO";
constexpr char kCor[] = "COD_COR";
constexpr char kRestricao[] = "TIPO_RESTRICAO";

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Produto", .Caption = "Produto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 60,
     .Fonte = "Item", .Pagina = "Pn_Produto"},
    {.Nome = "DBBtnEd_Serie", .Caption = "Nro. de Série", .Campo = "SERIE_VEICULO", .Tamanho = 9, .Caixa = ecUpperCase},
    {.Nome = "CmbBx_TpOperacao", .Caption = "Tipo Operação", .Campo = "TIPO_OPERACAO", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kTipoOperacao>},
    {.Nome = "DbEdt_Chassi", .Caption = "Chassi do veiculo", .Campo = "CHASSI", .Tamanho = 17, .Caixa = ecUpperCase},
    {.Nome = "DbEdt_CodCor", .Caption = "Código da cor(MONTADORA)", .Campo = "COR_VEICULO", .Tamanho = 4,
     .Caixa = ecUpperCase},
    {.Nome = "DbEdt_DescricaoCor", .Caption = "Descrição da cor", .Campo = "COR_VEICULO_DESCRICAO", .Tamanho = 40,
     .Caixa = ecUpperCase},
    {.Nome = "DbEdt_PotenciaMotor", .Caption = "Potência motor(CV)", .Campo = "POTENCIA_VEICULO", .Tipo = TTipoControle::Numero,
     .Tamanho = 5},
    {.Nome = "DbEdt_Cilindradas", .Caption = "Cilindradas(CC)", .Campo = "CILINDRADAS_VEICULO",
     .Tipo = TTipoControle::Numero, .Tamanho = 5},
    {.Nome = "DbEdt_PesoLiquido", .Caption = "Peso Líquido (Em Toneladas)", .Campo = "PESO_LIQUIDO_VEICULO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 11, .Decimais = 4},
    {.Nome = "DbEdt_PesoBruto", .Caption = "Peso Bruto (Em Toneladas)", .Campo = "PESO_BRUTO_VEICULO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 11, .Decimais = 4},
    {.Nome = "CmbBx_TipoCombustivel", .Caption = "Tipo de Combustível", .Campo = "TIPO_COMBUSTIVEL",
     .Tipo = TTipoControle::Combo, .Itens = Codigos<kCombustivel>},
    {.Nome = "DbEdt_NroMotor", .Caption = "Nro. do Motor", .Campo = "NUMERO_MOTOR", .Tamanho = 21, .Caixa = ecUpperCase},
    {.Nome = "DbEdt_CapTracao", .Caption = "Cap. Max. Tração(CMT) (Em Toneladas)", .Campo = "CMT_VEICULO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 11, .Decimais = 4},
    {.Nome = "DbEdt_DisEixos", .Caption = "Dist. entre eixos (Em Metros)", .Campo = "DISTANCIA_EIXOS",
     .Tipo = TTipoControle::Moeda, .Tamanho = 6, .Decimais = 2},
    {.Nome = "DBSpdEd_AnoMod", .Caption = "Ano do modelo", .Campo = "ANO_MODELO", .Tipo = TTipoControle::Numero,
     .Tamanho = 5},
    {.Nome = "DBSpdEd_AnoFab", .Caption = "Ano de fabricação", .Campo = "ANO_FABRICACAO", .Tipo = TTipoControle::Numero,
     .Tamanho = 5},
    {.Nome = "DbEdt_TipoPintura", .Caption = "Tipo de pintura", .Campo = "TIPO_PINTURA", .Tamanho = 1,
     .Caixa = ecUpperCase},
    {.Nome = "CmbBx_TpVeiculo", .Caption = "Tipo de Veículo", .Campo = "TIPO_VEICULO", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kTipoVeiculo>},
    {.Nome = "CmbBx_EspecieVeiculo", .Caption = "Espécie do Veículo", .Campo = "ESPECIE_VEICULO",
     .Tipo = TTipoControle::Combo, .Itens = Codigos<kEspecie>},
    {.Nome = "CmbBx_CondVIN", .Caption = "Condição do VIN", .Campo = "CODIGO_VIN", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kVin>},
    {.Nome = "CmbBx_CondVeiculo", .Caption = "Condição do Veículo", .Campo = "CONDICAO_VEICULO",
     .Tipo = TTipoControle::Combo, .Itens = Codigos<kCondicao>},
    {.Nome = "DbEdt_CodMarcaModelo", .Caption = "Código Marca/Modelo", .Campo = "COD_MARCA_MODELO", .Tamanho = 6,
     .Caixa = ecUpperCase},
    {.Nome = "CmbBx_CodCor", .Caption = "Código da Cor", .Campo = "COD_COR", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kCor>},
    {.Nome = "DbEdt_QtdLotacao", .Caption = "Qtd. Max. de passageiros", .Campo = "CAPACIDADE_LOTACAO",
     .Tipo = TTipoControle::Numero, .Tamanho = 4},
    {.Nome = "CmbBx_TpRestricao", .Caption = "Tipo de restrição", .Campo = "TIPO_RESTRICAO", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kRestricao>},
    {.Nome = "Btn_Concluir", .Caption = "Concluir", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
};

// A form opened by name without an item works on an empty invoice of its own.
template <class T>
T *DetalheProprio(TComponent *pForm)
{
    auto *n = TBase::Create<TMov_NotaFiscal>(pForm);
    return TBase::Create<T>(TBase::Create<TMov_NotaFiscalItem>(n));
}

}  // namespace

TfMov_NotaFiscalItemVeiculosNovos::TfMov_NotaFiscalItemVeiculosNovos(
    TComponent *aOwner, TMov_NotaFiscalItemVeiculosNovos *pCad_VeiculosNovosDetalhes)
    : TModal(aOwner), FCad_VeiculosNovosDetalhes(pCad_VeiculosNovosDetalhes ? pCad_VeiculosNovosDetalhes : DetalheProprio<TMov_NotaFiscalItemVeiculosNovos>(this)),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fMov_NotaFiscalItemVeiculosNovos"));
    SetCaption(QStringLiteral("Detalhamento de veículos novos"));
    SetKeyPreview(true);
    setMinimumSize(679, 637);
    auto *lLayout = new QVBoxLayout(this);
    const auto lPainel = [this](const char *pNome) {
        auto *p = new TPanel(this);
        p->SetName(QLatin1String(pNome));
        p->SetBevelOuter(bvNone);
        return p;
    };
    TPanel *lProduto = lPainel("Pn_Produto");
    auto *lLinhaProduto = new QHBoxLayout(lProduto);
    lLinhaProduto->setContentsMargins(0, 0, 0, 0);
    TPanel *lDados = lPainel("Pn_Dados");
    auto *lColuna = new QVBoxLayout(lDados);
    lColuna->setContentsMargins(0, 0, 0, 0);
    TPanel *lBotoes = lPainel("Pn_Botoes");
    auto *lLinhaBotoes = new QHBoxLayout(lBotoes);
    lLinhaBotoes->setContentsMargins(0, 0, 0, 0);
    lLinhaBotoes->addStretch(1);
    lLayout->addWidget(lProduto);
    lLayout->addWidget(lDados, 1);
    lLayout->addWidget(lBotoes);
    FConstrutor->Conteiner(QStringLiteral("Pn_Dados"), lDados, lColuna, 0, TPapelConteiner::Edicao, true);
    FConstrutor->Conteiner(QStringLiteral("Pn_Produto"), lProduto, lLinhaProduto, 0, TPapelConteiner::Consulta);
    FConstrutor->Conteiner(QStringLiteral("Pn_Botoes"), lBotoes, lLinhaBotoes, 1, TPapelConteiner::Consulta);
    FConstrutor->Fonte(QString(), FCad_VeiculosNovosDetalhes);
    FConstrutor->Fonte(QStringLiteral("Item"), dynamic_cast<TBaseSistema *>(FCad_VeiculosNovosDetalhes->Owner()));
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    lColuna->addStretch(1);
    if (auto *b = qobject_cast<TButton *>(Controle(QStringLiteral("Btn_Concluir"))))
        b->OnClick = [this](QObject *) { Btn_ConcluirClick(); };
    if (auto *b = qobject_cast<TButton *>(Controle(QStringLiteral("Btn_Cancelar"))))
        b->OnClick = [this, b](QObject *) {
            if (b->isEnabled())
                Btn_CancelarClick();
        };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        // Enter moves to the next control, as the registration screens do.
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
}

TfMov_NotaFiscalItemVeiculosNovos::~TfMov_NotaFiscalItemVeiculosNovos()
{
    delete FConstrutor;
}

QWidget *TfMov_NotaFiscalItemVeiculosNovos::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

bool TfMov_NotaFiscalItemVeiculosNovos::Editando() const
{
    const TDataSetState s = FCad_VeiculosNovosDetalhes->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

void TfMov_NotaFiscalItemVeiculosNovos::HabilitaEdicao(bool pEdicao)
{
    FConstrutor->Habilitar(pEdicao);
    Controle(QStringLiteral("Btn_Cancelar"))->setEnabled(pEdicao);
}

void TfMov_NotaFiscalItemVeiculosNovos::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    auto *lItem = dynamic_cast<TMov_NotaFiscalItem *>(FCad_VeiculosNovosDetalhes->Owner());
    const bool lEditavel = FValida || !lItem || lItem->DtSet()->State() == dsEdit || lItem->DtSet()->State() == dsInsert;
    HabilitaEdicao(lEditavel);
    if (!lEditavel) {
        Controle(QStringLiteral("Btn_Concluir"))->setFocus();
        return;
    }
    if (FCad_VeiculosNovosDetalhes->DtSet()->IsEmpty())
        FCad_VeiculosNovosDetalhes->Incluir();
    else
        FCad_VeiculosNovosDetalhes->Editar();
    Controle(QStringLiteral("DBBtnEd_Serie"))->setFocus();
}

void TfMov_NotaFiscalItemVeiculosNovos::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (Editando()) {
        Action = caNone;
        return;
    }
    TModal::FormClose(Sender, Action);
}

void TfMov_NotaFiscalItemVeiculosNovos::Btn_ConcluirClick()
{
    // A row the entity refuses keeps the form open in edit; the message goes to the handler.
    if (Editando())
        FCad_VeiculosNovosDetalhes->Gravar();
    Close();
}

void TfMov_NotaFiscalItemVeiculosNovos::Btn_CancelarClick()
{
    FCad_VeiculosNovosDetalhes->Cancelar();
    Close();
}
