/*
 * Runs a search dialog whose value editor follows the type of the chosen column. The constructor
 * builds the controls, DoShow empties the editors, and CmbBox_FiltrarPorChange stores the column
 * in FAtual and shows the matching editor. MontarResultado later reads that editor into
 * FResultado, which goes to OnProximo or waits in Resultado() once the dialog ends with mrOk. The
 * type groups in T_LocalizarUtils steer both the choice of editor and the reading of it.
 */
#include "ifCns_Localizar.h"

#include <QPushButton>

#include <QRegularExpression>

#include "DateUtils.h"
#include "TPZ_Interface.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

namespace {

// The order must follow the values of TStringFiltro: the constructor uses the enum as an index
// into this list, and MontarResultado casts the index back to the enum.
const QStringList kModos{QStringLiteral("Contendo:"), QStringLiteral("Igual a:"), QStringLiteral("Começando por:"),
                         QStringLiteral("Terminando por:")};

template <class T>
T *Criar(TfCns_Localizar *f, QWidget *p, const char *pNome, int x, int y, int w)
{
    auto *c = new T(f, p);
    c->SetName(QLatin1String(pNome));
    c->setObjectName(QLatin1String(pNome));
    c->setGeometry(x, y, w, 22);
    return c;
}

}  // namespace

// The four type groups do not overlap, so a column gets one kind of editor at most. A type added
// to none of them makes CmbBox_FiltrarPorChange and MontarResultado throw.
bool T_LocalizarUtils::IsStringField(TFieldType t)
{
    return t == ftString || t == ftMemo || t == ftWideString || t == ftWideMemo;
}

bool T_LocalizarUtils::IsIntegerField(TFieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftAutoInc || t == ftLargeint || t == ftLongWord || t == ftShortint;
}

bool T_LocalizarUtils::IsDecimalField(TFieldType t)
{
    return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd || t == ftExtended || t == ftSingle;
}

bool T_LocalizarUtils::IsDateField(TFieldType t)
{
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp;
}

QString T_LocalizarUtils::GetDateMask(TField *pField)
{
    if (!pField)
        return QString();
    // Only the part before the first semicolon is the mask itself: "99/99/9999;1;_" yields
    // "99/99/9999". The defaults below apply when that part is empty.
    const QString lPropria = pField->EditMask().section(QLatin1Char(';'), 0, 0);
    switch (pField->DataType()) {
    case ftDateTime: case ftTimeStamp: return lPropria.isEmpty() ? QStringLiteral("99/99/9999 99:99:99") : lPropria;
    case ftDate: return lPropria.isEmpty() ? QStringLiteral("99/99/9999") : lPropria;
    case ftTime: return lPropria.isEmpty() ? QStringLiteral("!90:00") : lPropria;
    default: return QString();
    }
}

TfCns_Localizar::TfCns_Localizar(TComponent *pOwner, const QList<TFieldInfo> &pFields, const QString &pColunaSelecionada,
                                 TStringFiltro pFiltro, bool pConsultaPaginada)
    : TModal(pOwner), FCampos(pFields), FSetaColuna(pColunaSelecionada), FSetaFiltro(pFiltro),
      FConsultaPaginada(pConsultaPaginada)
{
    SetCaption(QStringLiteral("Localizar"));
    resize(746, 146);
    SetKeyPreview(true);
    auto *lPainel = new TPanel(this);
    lPainel->SetName(QStringLiteral("Panel"));
    lPainel->setGeometry(0, 0, 746, 146);
    auto *lCampo = Criar<TLabel>(this, lPainel, "Lbl_FiltrarPor", 6, 8, 60);
    lCampo->SetCaption(QStringLiteral("Campo:"));
    CmbBox_FiltrarPor = Criar<TComboBox>(this, lPainel, "CmbBox_FiltrarPor", 5, 21, 139);
    Lbl_TextTipoFiltro = Criar<TLabel>(this, lPainel, "Lbl_TextTipoFiltro", 150, 8, 109);
    Lbl_TextTipoFiltro->SetCaption(QStringLiteral("Tipo de Pesquisa:"));
    CmbBox_TextTipo = Criar<TComboBox>(this, lPainel, "CmbBox_TextTipo", 150, 21, 109);
    Ed_TextValorCampo = Criar<TEdit>(this, lPainel, "Ed_TextValorCampo", 267, 21, 353);
    Ed_TextValorCampo->SetCharCase(ecUpperCase);
    // textEdited fires for typing but not for setText, so the handler does not call itself.
    // setText sends the cursor to the end, hence the saved position, without which typing in the
    // middle of the text would jump.
    QObject::connect(Ed_TextValorCampo, &QLineEdit::textEdited, Ed_TextValorCampo, [this](const QString &t) {
        const int p = Ed_TextValorCampo->cursorPosition();
        Ed_TextValorCampo->setText(t.toUpper());
        Ed_TextValorCampo->setCursorPosition(p);
    });
    NumEd_IntValorCampo = Criar<TEdit>(this, lPainel, "NumEd_IntValorCampo", 150, 53, 505);
    MskEd_FiltroComMascara = Criar<TEdit>(this, lPainel, "MskEd_FiltroComMascara", 150, 81, 435);
    Btn_Localizar = Criar<TButton>(this, lPainel, "Btn_Localizar", 626, 18, 75);
    Btn_Localizar->SetCaption(QStringLiteral("Localizar"));
    Btn_Proximo = Criar<TButton>(this, lPainel, "Btn_Proximo", 707, 18, 30);
    Btn_Proximo->SetCaption(QString(QChar(0xF105)));
    Btn_Proximo->setToolTip(QStringLiteral("Localizar Próximo [F8]"));
    Lbl_AvisoPaginacao = Criar<TLabel>(this, lPainel, "Lbl_AvisoPaginacao", 6, 118, 700);
    Lbl_AvisoPaginacao->SetCaption(QStringLiteral("Dica: a busca utiliza os registros já carregados. Ao navegar pela lista, "
                                                  "novos registros ficam disponíveis para pesquisa."));
    Lbl_AvisoPaginacao->hide();
    TPZ_Interface::SetKeyPress(NumEd_IntValorCampo, [this](QObject *s, QChar &k) {
        // The type is looked up at each key press, so this one handler follows whichever numeric
        // column FAtual points to.
        if (T_LocalizarUtils::IsIntegerField(FCampos.value(FAtual).DataType))
            TPZ_Interface::KeyPressNumeric(s, k);
        else if (k != QLatin1Char('.'))
            TPZ_Interface::KeyPressFloat(s, k);
    });

    for (const TFieldInfo &c : FCampos)
        CmbBox_FiltrarPor->addItem(c.Caption);
    CmbBox_FiltrarPor->setCurrentIndex(0);
    // Columns are matched by caption, not by field name; a caption found nowhere leaves the first
    // column selected.
    if (!FSetaColuna.isEmpty())
        for (int i = 0; i < FCampos.size(); ++i)
            if (FCampos.at(i).Caption == FSetaColuna)
                CmbBox_FiltrarPor->setCurrentIndex(i);
    CmbBox_TextTipo->addItems(kModos);
    CmbBox_TextTipo->setCurrentIndex(int(FSetaFiltro));

    // Connected only after the list is filled and the column set, so none of that triggers the
    // handler; DoShow makes the first call itself.
    QObject::connect(CmbBox_FiltrarPor, &QComboBox::currentIndexChanged, this, [this] {
        // Qt does not support exceptions leaving a slot, so the error for an unmapped type is
        // passed to the application's handler here.
        try {
            CmbBox_FiltrarPorChange();
        } catch (const std::exception &E) {
            Application().HandleException(E);
        }
    });
    Btn_Localizar->OnClick = [this](QObject *) {
        // Throws on an invalid date, which skips the modal result, so mrOk is never set with a
        // criterion that failed the check.
        MontarResultado();
        SetModalResult(mrOk);
    };
    Btn_Proximo->OnClick = [this](QObject *) {
        // The criterion is rebuilt on each press, so changes to the value or column count at once,
        // and the modal result is left alone so the search can go on.
        MontarResultado();
        if (OnProximo)
            OnProximo(this, FResultado);
    };
    OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) {
        // Enter searches, unless a button has the focus: that button is pressed.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !qobject_cast<QPushButton *>(focusWidget())) {
            // k is a reference: zeroing it marks the key as used, and the general KeyDown call at
            // the end receives 0 instead of a second Enter or F8.
            k = 0;
            Btn_Localizar->Click();
        } else if (k == Qt::Key_F8) {
            k = 0;
            Btn_Proximo->Click();
        }
        TPZ_Interface::KeyDown(s, k, m, true);
    };
}

void TfCns_Localizar::DoShow()
{
    Lbl_AvisoPaginacao->setVisible(FConsultaPaginada);
    // The tip sits at y 118 and needs the full height. Without it 51 is enough, since the editor
    // row ends at 43.
    resize(746, FConsultaPaginada ? 146 : 51);
    Ed_TextValorCampo->clear();
    NumEd_IntValorCampo->clear();
    MskEd_FiltroComMascara->clear();
    // Needed on each show because it hides the editors that do not suit the column. It throws for
    // an unmapped type, before TModal::DoShow is reached.
    CmbBox_FiltrarPorChange();
    TModal::DoShow();
}

void TfCns_Localizar::CmbBox_FiltrarPorChange()
{
    const QString lTexto = CmbBox_FiltrarPor->currentText();
    // The first field with the selected caption wins, so captions should be unique; without a
    // match FAtual keeps its value.
    for (int i = 0; i < FCampos.size(); ++i)
        if (FCampos.at(i).Caption == lTexto) {
            FAtual = i;
            break;
        }
    // value() returns a default TFieldInfo when the index is out of range, so an empty field list
    // behaves as a text column.
    const TFieldType t = FCampos.value(FAtual).DataType;
    const bool lNumero = T_LocalizarUtils::IsIntegerField(t) || T_LocalizarUtils::IsDecimalField(t);
    const bool lTextoCampo = T_LocalizarUtils::IsStringField(t);
    const bool lData = T_LocalizarUtils::IsDateField(t);
    if (!lNumero && !lTextoCampo && !lData)
        throw TExceptionErroInterno(QStringLiteral("Tipo do campo não mapeado!"));
    NumEd_IntValorCampo->setVisible(lNumero);
    Ed_TextValorCampo->setVisible(lTextoCampo);
    CmbBox_TextTipo->setVisible(lTextoCampo);
    MskEd_FiltroComMascara->setVisible(lData);
    // The number and date editors are created lower down, at y 53 and 81, outside a dialog 51
    // high. The one in use is moved up to the row of the text editor.
    if (lNumero)
        NumEd_IntValorCampo->move(NumEd_IntValorCampo->x(), Ed_TextValorCampo->y());
    if (lData) {
        MskEd_FiltroComMascara->move(MskEd_FiltroComMascara->x(), Ed_TextValorCampo->y());
        // In a Qt mask an exclamation mark is a case-control character, so it is taken out:
        // "!90:00" becomes "90:00". value() returns a copy, so the mask stored in FCampos stays as
        // it was.
        MskEd_FiltroComMascara->setInputMask(FCampos.value(FAtual).Mascara.replace(QLatin1Char('!'), QString()));
    }
    Lbl_TextTipoFiltro->SetCaption(lTextoCampo ? QStringLiteral("Tipo de Pesquisa:") : QStringLiteral("Valor:"));
}

void TfCns_Localizar::MontarResultado()
{
    const TFieldInfo lInfo = FCampos.value(FAtual);
    const TFieldType t = lInfo.DataType;
    if (T_LocalizarUtils::IsIntegerField(t) || T_LocalizarUtils::IsDecimalField(t)) {
        // Numbers are handed over as the typed text; nothing is converted or checked here, not
        // even an empty editor.
        FResultado.Texto = Variant(NumEd_IntValorCampo->Text());
    } else if (T_LocalizarUtils::IsStringField(t)) {
        FResultado.Texto = Variant(Ed_TextValorCampo->Text());
    } else if (T_LocalizarUtils::IsDateField(t)) {
        TDateTime d = 0;
        // Parsing only checks the entry. The parsed date is dropped and the text goes on as it
        // stands in the editor, including its mask separators.
        if (!TryStrToDateTime(MskEd_FiltroComMascara->Text().trimmed(), d))
            throw TExceptionValidacao(QStringLiteral("Data Inválida!"));
        FResultado.Texto = Variant(MskEd_FiltroComMascara->Text());
    } else {
        throw TExceptionErroInterno(QStringLiteral("Tipo do campo não mapeado!"));
    }
    for (const TFieldInfo &c : FCampos)
        if (c.Caption == CmbBox_FiltrarPor->currentText()) {
            FResultado.Campo = c.FieldName;
            break;
        }
    // isVisibleTo asks whether the combo would show if the dialog did, so the answer holds even
    // while the dialog is hidden. The combo is hidden for numbers and dates, which therefore
    // search with IgualA. For text, "Terminando por:" is index 3 and becomes the enum value 3; an
    // unknown entry gives -1, raised to 0.
    FResultado.Modo = CmbBox_TextTipo->isVisibleTo(this) ? TStringFiltro(qMax(0, kModos.indexOf(CmbBox_TextTipo->currentText())))
                                                           : IgualA;
    FResultado.Tipo = t;
}
