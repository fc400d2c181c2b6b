#pragma once
#include <QList>

#include "RzCtrls.h"
#include "Variant.h"
#include "enums/TAlinhamento.h"

// A one-line control collecting several chosen items as removable tags, for
// report filters: the screen finds an item (from the search edit or button)
// and calls Add with its text and key; the tags scroll in a strip; each tag's
// "X" removes it. The tag at position i has tab order i, which is also its
// index in the key and text lists.
class TMultiSelect : public TRzPanel {
    Q_OBJECT
public:
    enum TAlinhamento { alDireita, alEsquerda };
    enum TTabOrdem { tbBtn, tbEdit };

    explicit TMultiSelect(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TMultiSelect() override;

    void Add(const QString &Texto, const Variant &Key);
    // Removes the tag that owns Sender (one of its labels).
    void Remove(QObject *Sender);
    void Clear();
    int Count() const { return FListaKey.size(); }
    const QList<Variant> &RetornarListaKey() const { return FListaKey; }
    const QStringList &RetornarListaLookup() const { return FListaLookup; }
    // Raises "Argument out of range" for an index outside the list.
    Variant RetornaListaKeyItem(int pIndex) const;
    QString RetornaListaLookupItem(int pIndex) const;
    void SetEditFocus();
    // A tag's tab order (its index); -1 for anything else.
    int TabOrder(QObject *pTag) const;
    // Delete on a tag removes it.
    void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void ScrollForward();
    void ScrollBack();

    TRzBitBtn *Button() const { return FButon; }
    TRzBitBtn *ScrollLeft() const { return FScrollLeft; }
    TRzBitBtn *ScrollRight() const { return FScrollRight; }
    TRzEdit *EdPesquisa() const { return FEd_Pesquisa; }
    TPanel *UltimoTag() const { return FLookup; }
    QWidget *Faixa() const;
    int AlturaFaixa() const;
    int LarguraFaixa() const;

    QPixmap ScrollLeftGlyph() const { return FScrollLeftGlyph; }
    void SetScrollLeftGlyph(const QPixmap &AValue);
    QPixmap ScrollRightGlyph() const { return FScrollRightGlyph; }
    void SetScrollRightGlyph(const QPixmap &AValue);
    bool ButtonTabStop() const { return FButon->focusPolicy() != Qt::NoFocus; }
    void SetButtonTabStop(bool AValue) { FButon->setFocusPolicy(AValue ? Qt::StrongFocus : Qt::NoFocus); }
    bool EditVisible() const { return FEd_Pesquisa->Visible(); }
    void SetEditVisible(bool AValue);
    int EditWidth() const { return FEd_Pesquisa->Width(); }
    void SetEditWidth(int AValue);
    QString EditText() const { return FEd_Pesquisa->Text(); }
    void SetEditText(const QString &AValue) { FEd_Pesquisa->SetText(AValue); }
    bool EditTabStop() const { return FEd_Pesquisa->focusPolicy() != Qt::NoFocus; }
    void SetEditTabStop(bool AValue) { FEd_Pesquisa->setFocusPolicy(AValue ? Qt::StrongFocus : Qt::NoFocus); }
    TAlinhamento ButtonAlign() const { return FButtonAlign; }
    void SetButtonAlign(TAlinhamento AValue);
    QPixmap ButtonGlyph() const { return FButtonGlyph; }
    void SetButtonGlyph(const QPixmap &AValue);
    bool InsereValorRepetido() const { return FAddValorIgual; }
    void SetInsereValorRepetido(bool AValue) { FAddValorIgual = AValue; }
    bool ExibeSetLink() const { return FExibeSetLink; }
    void SetExibeSetLink(bool AValue) { FExibeSetLink = AValue; }
    TColor lkpColor() const { return FLkpColor; }
    void SetlkpColor(TColor AValue);
    TColor EditColor() const;
    void SetEditColor(TColor AValue);
    TColor BackGroundColor() const;
    void SetBackGroundColor(TColor AValue);
    TTabOrdem TabPrimario() const { return FTabOrder; }
    void SetTabPrimario(TTabOrdem AValue);
    bool Enabled() const { return isEnabled(); }
    // Sets the control's own state, then OnEnable or OnDisable.
    void SetEnabled(bool AValue);

    TNotifyEvent OnClickButton;
    TNotifyEvent OnClickLinkButton;
    TKeyEvent edtOnKeyDown;
    std::function<void(QObject *Sender, QChar &Key)> edtOnKeyPress;
    TNotifyEvent edtOnExit;
    TNotifyEvent edtOnEnter;
    TNotifyEvent OnEnable;
    TNotifyEvent OnDisable;

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    QList<TPanel *> Tags() const;
    void DeslocarTags(int pDelta);
    void HabilitarInternos(bool AValue);

    TRzPanel *FFundo = nullptr;
    TScrollBox *FScrollBox = nullptr;
    TRzBitBtn *FButon = nullptr;
    TRzEdit *FEd_Pesquisa = nullptr;
    TRzBitBtn *FScrollRight = nullptr;
    TRzBitBtn *FScrollLeft = nullptr;
    TPanel *FLookup = nullptr;
    QList<Variant> FListaKey;
    QStringList FListaLookup;
    QList<TPanel *> FOrdemTags;  // tab order: position in this list
    QPixmap FButtonGlyph;
    QPixmap FScrollLeftGlyph;
    QPixmap FScrollRightGlyph;
    TAlinhamento FButtonAlign = alDireita;
    TColor FLkpColor = clWhite;
    bool FAddValorIgual = false;
    bool FExibeSetLink = false;
    bool FScroolRetroceder = false;
    int FScrollPosIni = 0;
    TTabOrdem FTabOrder = tbBtn;
};
