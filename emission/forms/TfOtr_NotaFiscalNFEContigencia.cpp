#include "emission/forms/TfOtr_NotaFiscalNFEContigencia.h"

#include <QComboBox>
#include <QLabel>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

using T = TTipoControle;
constexpr TControleTela kControles[] = {
    {.Nome = "Lbl_Erro", .Tipo = T::Rotulo, .Tamanho = 90},
    {.Nome = "RzLabel1", .Caption = " Nº Nota :", .Tipo = T::Rotulo},
    {.Nome = "DBLbl_NroNota", .Tipo = T::Rotulo, .Tamanho = 12, .MesmaLinha = true},
    {.Nome = "DBCmbBox_FormaEnvio", .Caption = " Tipo Emissao NFE:", .Tipo = T::Combo, .Tamanho = 40},
    {.Nome = "Btn_ImprimirNFE", .Caption = "Gerar/Imprimir NFE (F10)", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
};

}  // namespace

TfOtr_NotaFiscalNFEContigencia::TfOtr_NotaFiscalNFEContigencia(TComponent *AOwner)
    : TModal(AOwner), FConstrutor(std::make_unique<TConstrutorTela>(this, kControles))
{
    SetName(S("fOtr_NotaFiscalNFEContigencia"));
    SetCaption(S("Nota Fiscal Contingencia : Erro no Servico"));
    SetKeyPreview(true);
    // No title-bar buttons: the operator answers with the button.
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint) &
                   ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Contingencia"));
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    Lbl_Erro = qobject_cast<QLabel *>(FConstrutor->Controle(S("Lbl_Erro")));
    DBLbl_NroNota = qobject_cast<QLabel *>(FConstrutor->Controle(S("DBLbl_NroNota")));
    DBCmbBox_FormaEnvio = qobject_cast<QComboBox *>(FConstrutor->Controle(S("DBCmbBox_FormaEnvio")));
    Btn_ImprimirNFE = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_ImprimirNFE")));
    if (Lbl_Erro) {
        Lbl_Erro->setWordWrap(true);
        Lbl_Erro->setMinimumSize(601, 121);
        Lbl_Erro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (Btn_ImprimirNFE) {
        Btn_ImprimirNFE->setEnabled(true);
        Btn_ImprimirNFE->OnClick = [this](QObject *) { Btn_ImprimirNFEClick(); };
    }
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift))
            Key = 0;
    };
    OnShow = [this](QObject *) {
        if (DBCmbBox_FormaEnvio)
            DBCmbBox_FormaEnvio->setFocus();
    };
}

TfOtr_NotaFiscalNFEContigencia::~TfOtr_NotaFiscalNFEContigencia() = default;

void TfOtr_NotaFiscalNFEContigencia::SetModalidadesContingencia(const TEscolhaContingencia &pEscolha)
{
    FFormas = pEscolha.Formas;
    if (DBCmbBox_FormaEnvio) {
        DBCmbBox_FormaEnvio->clear();
        for (TNFEFormaEmissao f : FFormas)
            DBCmbBox_FormaEnvio->addItem(NotaFiscalTextos::FormaEmissao().value(int(f)));
        DBCmbBox_FormaEnvio->setCurrentIndex(FFormas.indexOf(pEscolha.Escolhida));
    }
    if (DBLbl_NroNota)
        DBLbl_NroNota->setText(QString::number(pEscolha.NroNota));
    if (Lbl_Erro) {
        QString t = pEscolha.Mensagem;
        Lbl_Erro->setText(t.replace(S("\r\n"), S("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
}

TNFEFormaEmissao TfOtr_NotaFiscalNFEContigencia::Escolhida() const
{
    const int i = DBCmbBox_FormaEnvio ? DBCmbBox_FormaEnvio->currentIndex() : -1;
    return i >= 0 && i < FFormas.size() ? FFormas.at(i) : NFEFrmEms_Normal;
}

void TfOtr_NotaFiscalNFEContigencia::Btn_ImprimirNFEClick()
{
    SetModalResult(mrOk);
}

bool TfOtr_NotaFiscalNFEContigencia::Escolher(TEscolhaContingencia &pEscolha)
{
    TfOtr_NotaFiscalNFEContigencia f(nullptr);
    f.SetModalidadesContingencia(pEscolha);
    if (f.ShowModal() != mrOk)
        return false;
    pEscolha.Escolhida = f.Escolhida();
    return true;
}
