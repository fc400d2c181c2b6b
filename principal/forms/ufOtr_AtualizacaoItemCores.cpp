/*
 * Shows a modal dialog of colour bars and returns the clicked colour as a TColor. kBarras holds
 * the names and the hex shades, and a bar's position there is also its position in Barras, which
 * ties a click to its colour. The combo box index picks the shade column, both when the bars are
 * repainted and when a click is turned into a result. TCorSelecao::SelecionarCor wraps the whole
 * exchange: it creates the dialog, runs it and translates its outcome.
 */
#include "principal/forms/ufOtr_AtualizacaoItemCores.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "uT_TipoComumException.h"

namespace {

// Hex is indexed by the position in CmbBox_Intensidade, so the order of the shades here must match
// the order of the items added there.
struct TBarra {
    const char *Nome, *Caption, *Hex[3];
};

// The Material palette's 700, 800 and 900 shades.
constexpr TBarra kBarras[] = {
    {"Lbl_Vermelho", "Vermelho", {"D32F2F", "C62828", "B71C1C"}},
    {"Lbl_Rosa", "Rosa", {"C2185B", "AD1457", "880E4F"}},
    {"Lbl_Roxo", "Roxo", {"7B1FA2", "6A1B9A", "4A148C"}},
    {"Lbl_RoxoProfundo", "Roxo Profundo", {"512DA8", "4527A0", "311B92"}},
    {"Lbl_Indigo", "Indigo", {"303F9F", "283593", "1A237E"}},
    {"Lbl_Azul", "Azul", {"1976D2", "1565C0", "0D47A1"}},
    {"Lbl_AzulClaro", "Azul Claro", {"0288D1", "0277BD", "01579B"}},
    {"Lbl_Ciano", "Ciano", {"0097A7", "00838F", "006064"}},
    {"Lbl_Cerceta", "Cerceta", {"00796B", "00695C", "004D40"}},
    {"Lbl_Verde", "Verde", {"388E3C", "2E7D32", "1B5E20"}},
    {"Lbl_VerdeClaro", "Verde Claro", {"689F38", "558B2F", "33691E"}},
    {"Lbl_Limao", "Limao", {"AFB42B", "9E9D24", "827717"}},
    {"Lbl_Amarelo", "Amarelo", {"FBC02D", "F9A825", "F57F17"}},
    {"Lbl_Ambar", "Ambar", {"FFA000", "FF8F00", "FF6F00"}},
    {"Lbl_Laranja", "Laranja", {"F57C00", "EF6C00", "E65100"}},
    {"Lbl_LaranjaProfundo", "Laranja Profundo", {"E64A19", "D84315", "BF360C"}},
    {"Lbl_Marron", "Marron", {"5D4037", "4E342E", "3E2723"}},
    {"Lbl_Cinza", "Cinza", {"616161", "424242", "212121"}},
    {"Lbl_CinzaAzulado", "Cinza Azulado", {"455A64", "37474F", "263238"}},
    {"Lbl_Preto", "Preto", {"000000", "000000", "000000"}},
};

// "RRGGBB" as the stored colour value: red + 256 × green + 65536 × blue.
TColor Valor(const QString &pHex)
{
    // Example: "D32F2F" is read as 0xD32F2F. Red D3 moves down to the low byte, green 2F stays in
    // the middle, blue 2F moves up, giving 0x2F2FD3. Text that is not hexadecimal reads as 0,
    // which is black.
    const uint v = pHex.toUInt(nullptr, 16);
    return TColor(((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16));
}

// A bar: a click picks its colour.
class TBarraCor : public TLabel {
public:
    using TLabel::TLabel;
    std::function<void()> OnEscolher;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The label finishes its own handling first, because the callback ends the dialog.
        TLabel::mouseReleaseEvent(e);
        if (OnEscolher)
            OnEscolher();
    }
};

}  // namespace

QString TfOtr_AtualizacaoItemCores::CorHex(int pBarra, int pIntensidade)
{
    // Neither index is checked: pBarra must be 0 to 19 and pIntensidade 0 to 2. CorHex(0, 2) gives
    // "B71C1C".
    return QLatin1String(kBarras[pBarra].Hex[pIntensidade]);
}

TfOtr_AtualizacaoItemCores::TfOtr_AtualizacaoItemCores(TComponent *AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fOtr_AtualizacaoItemCores"));
    setObjectName(QStringLiteral("fOtr_AtualizacaoItemCores"));
    SetCaption(QStringLiteral("Escolha uma Cor [Pressione ESC para Cancelar]"));
    setMinimumSize(539, 443);
    auto *l = new QVBoxLayout(this);
    auto *lTopo = new QHBoxLayout;
    auto *lRotulo = new TLabel(this, this);
    lRotulo->SetName(QStringLiteral("RzLabel1"));
    lRotulo->setText(QStringLiteral("Intensidade"));
    lTopo->addWidget(lRotulo);
    CmbBox_Intensidade = new TComboBox(this, this);
    CmbBox_Intensidade->SetName(QStringLiteral("CmbBox_Intensidade"));
    CmbBox_Intensidade->setObjectName(QStringLiteral("CmbBox_Intensidade"));
    CmbBox_Intensidade->setFixedWidth(145);
    // Keeps the Tab key from stopping at the combo box; a click still focuses it.
    CmbBox_Intensidade->setFocusPolicy(Qt::ClickFocus);
    lTopo->addWidget(CmbBox_Intensidade);
    lTopo->addStretch(1);
    l->addLayout(lTopo);
    ScrBox_Fundo = new QScrollArea(this);
    ScrBox_Fundo->setObjectName(QStringLiteral("ScrBox_Fundo"));
    ScrBox_Fundo->setWidgetResizable(true);
    ScrBox_Fundo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrBox_Fundo->setFrameShape(QFrame::NoFrame);
    auto *lBarras = new QWidget;
    auto *lb = new QVBoxLayout(lBarras);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->setSpacing(1);
    for (const TBarra &b : kBarras) {
        auto *lBarra = new TBarraCor(this, lBarras);
        lBarra->SetName(QLatin1String(b.Nome));
        lBarra->setObjectName(QLatin1String(b.Nome));
        lBarra->setFixedHeight(33);
        lBarra->setAlignment(Qt::AlignCenter);
        lBarra->setAutoFillBackground(true);
        lBarra->setCursor(Qt::PointingHandCursor);
        // Taken before the bar is appended, so it equals the bar's row in kBarras. The lambda
        // copies it, while the shade is read at the moment of the click.
        const int i = int(Barras.size());
        lBarra->OnEscolher = [this, i] {
            // With nothing selected the index is -1, and the first shade, 700, is used.
            const int n = qMax(0, CmbBox_Intensidade->currentIndex());
            // Stored before accept(), since the caller reads ResultColor() as soon as exec()
            // returns.
            FResultColor = Valor(CorHex(i, n));
            accept();
        };
        lb->addWidget(lBarra);
        Barras << lBarra;
    }
    ScrBox_Fundo->setWidget(lBarras);
    l->addWidget(ScrBox_Fundo, 1);
    // Filled and set to the first item before the signal is connected, so neither step triggers a
    // repaint; the explicit call at the end gives the bars their first texts and colours.
    CmbBox_Intensidade->addItems({QStringLiteral("700"), QStringLiteral("800"), QStringLiteral("900")});
    CmbBox_Intensidade->setCurrentIndex(0);
    connect(CmbBox_Intensidade, &QComboBox::currentIndexChanged, this, [this] { CmbBox_IntensidadeChange(); });
    CmbBox_IntensidadeChange();
}

void TfOtr_AtualizacaoItemCores::CmbBox_IntensidadeChange()
{
    const int n = CmbBox_Intensidade->currentIndex();
    if (n < 0)
        return;
    for (int i = 0; i < Barras.size(); ++i) {
        Barras[i]->setText(QString::fromUtf8(kBarras[i].Caption));
        Barras[i]->setStyleSheet(
            QStringLiteral("background:#%1;color:white;font-family:Tahoma;").arg(CorHex(i, n)));
    }
    // Moves the keyboard from the combo box to the list, so that arrow keys scroll the bars
    // instead of changing the shade again. During construction the dialog is not visible yet and
    // the focus is left alone.
    if (isVisible())
        ScrBox_Fundo->setFocus();
}

void TfOtr_AtualizacaoItemCores::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TForm::keyPressEvent(e);
}

TColor TCorSelecao::SelecionarCor()
{
    // The dialog has no owner, so the unique_ptr frees it on each way out, the exception included.
    auto f = std::make_unique<TfOtr_AtualizacaoItemCores>(nullptr);
    const int r = f->exec();
    if (r == QDialog::Accepted)
        return f->ResultColor();
    // Callers must compare with -1 and not with 0, because 0 is the value of the black bar.
    if (r == QDialog::Rejected)
        return -1;
    throw TExceptionErroInterno(QStringLiteral("Retorno não esperado!"));
}
