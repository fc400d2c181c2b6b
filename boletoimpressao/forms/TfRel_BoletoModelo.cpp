/*
 * Lets the operator pick a print model and a bank from two combos and opens a sample boleto of the
 * matching layout. The constructor builds the screen from the control table and wires the button
 * and the keyboard. The button turns the two combo positions into a model number and a bank code,
 * checks that a layout exists and hands both to TRel_Boleto. A start-up function registers this
 * screen, the title list's printer and the progress window hook.
 */
#include "boletoimpressao/forms/TfRel_BoletoModelo.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "TPZ_Interface.h"
#include "TRegistroFormularios.h"
#include "if_Progress.h"
#include "boletoimpressao/mDMRel_BoletoImpressao.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"

namespace {

// The position in this array is the model number given to EscolherLayout, so the order must follow
// the numbers in the texts.
const char *const kModelos[] = {"0 - Padrão",        "1 - Por banco",      "2 - Com imagem do título",
                                "3 - Com logotipos", "4 - Carnê paisagem", "5 - Comprovante de entrega",
                                "6 - Comprovante de entrega com pagador"};

// The banks the own layer prints, code first.
const char *const kBancos[][2] = {
    {"001", "Banco do Brasil"}, {"033", "Santander"}, {"104", "Caixa Econômica Federal"}, {"208", "BTG Pactual"},
    {"237", "Bradesco"},        {"341", "Itaú"},      {"399", "HSBC"},                    {"422", "Safra"},
    {"748", "Sicredi"},         {"756", "Sicoob"},
};

TItensTela Modelos(TBaseSistema *)
{
    QStringList l;
    for (const char *m : kModelos)
        l << QString::fromUtf8(m);
    return ItensDeTextos(l);
}

TItensTela Bancos(TBaseSistema *)
{
    QStringList l;
    for (const auto &b : kBancos)
        l << QString::fromLatin1(b[0]) + QStringLiteral(" - ") + QString::fromUtf8(b[1]);
    return ItensDeTextos(l);
}

const TControleTela kControles[] = {
    {.Nome = "CmbBox_ModeloBoleto", .Caption = "Modelo de Impressão", .Tipo = TTipoControle::Combo, .Tamanho = 40,
     .Itens = Modelos},
    {.Nome = "CmbBox_Banco", .Caption = "Banco", .Tipo = TTipoControle::Combo, .Tamanho = 40, .Itens = Bancos},
    {.Nome = "Btn_Visualizar", .Caption = "Visualizar (F5)", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .Tecla = Qt::Key_F5},
};

}  // namespace

TfRel_BoletoModelo::TfRel_BoletoModelo(TComponent *AOwner) : TForm(AOwner), FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fRel_BoletoModelo"));
    SetCaption(QStringLiteral("Modelos de Boleto"));
    SetKeyPreview(true);
    FConstrutor->LinhasSobreBotoes(this, QStringLiteral("Pn_Linhas"));
    FConstrutor->Montar();
    // Position 1 is "1 - Por banco" and position 5 of kBancos is "341", so the screen opens ready
    // to show RBoletoItau.
    static_cast<QComboBox *>(FConstrutor->Controle(QStringLiteral("CmbBox_ModeloBoleto")))->setCurrentIndex(1);
    static_cast<QComboBox *>(FConstrutor->Controle(QStringLiteral("CmbBox_Banco")))->setCurrentIndex(5);
    static_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Visualizar")))->OnClick = [this](QObject *) {
        Btn_VisualizarClick();
    };
    // The control table's shortcuts, such as F5, are tried first; a key they take is zeroed and
    // goes no further.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfRel_BoletoModelo::~TfRel_BoletoModelo()
{
    delete FConstrutor;
}

void TfRel_BoletoModelo::Btn_VisualizarClick()
{
    const int lModelo = static_cast<QComboBox *>(FConstrutor->Controle(QStringLiteral("CmbBox_ModeloBoleto")))->currentIndex();
    const int lBanco = static_cast<QComboBox *>(FConstrutor->Controle(QStringLiteral("CmbBox_Banco")))->currentIndex();
    // A combo without a selection gives -1, which must be stopped before it indexes kBancos.
    if (lModelo < 0 || lBanco < 0)
        throw TExceptionValidacao(QStringLiteral("Escolha o modelo de impressão e o banco."));
    const QString lCodigo = QString::fromLatin1(kBancos[lBanco][0]);
    // Asked here because ImprimirPreview returns silently when no layout exists, which is the case
    // for model 0.
    if (TDMRel_BoletoImpressao::EscolherLayout(TOperacaoBoleto::ImprimirPreview, lModelo, lCodigo, false, false).isEmpty())
        throw TExceptionValidacao(QStringLiteral("O modelo padrão não tem visualização de exemplo: escolha outro modelo."));
    TRel_Boleto::ImprimirPreview(lModelo, lCodigo);
}

void RegistrarFormulariosBoletoImpressao()
{
    TRegistroFormularios::Registrar<TfRel_BoletoModelo>();
    TRel_Boleto::Registrar();
    // The boleto component's progress window (MostrarProgresso).
    TDMRel_BoletoImpressao::Visualizador().Progresso = [](const QString &pTitulo, TAbsProgressEvent &pPasso) {
        auto *lJanela = new Tf_Progress(nullptr);
        lJanela->SetTitulo(pTitulo);
        lJanela->Show();
        pPasso = lJanela->EventoProgresso();
        // The window is handed out as an untyped shared pointer: when the last copy goes, the
        // deleter hides, closes and deletes it.
        return std::shared_ptr<void>(lJanela, [](void *p) {
            auto *j = static_cast<Tf_Progress *>(p);
            j->Hide();
            j->Close();
            delete j;
        });
    };
}
