#pragma once
#include <QList>
#include <functional>

#include "StdCtrls.h"
#include "TField.h"
#include "Variant.h"
#include "uT_Modal.h"
#include "enums/TStringFiltro.h"

// The "Localizar" dialog over a grid: a column, a match mode and a value that
// suits the column's type, handed back as a criterion. It does not move the
// grid: its caller searches (and searches on with the next button, F8).

struct TFieldInfo {
    QString FieldName;
    QString Caption;
    TFieldType DataType = ftString;
    QString Mascara;
};

struct TResultLoc {
    Variant Texto;
    QString Campo;
    TStringFiltro Modo = Contem;
    TFieldType Tipo = ftString;
};

using TOnProximo = std::function<void(QObject *Sender, const TResultLoc &Resultado)>;

class T_LocalizarUtils {
public:
    T_LocalizarUtils() = delete;
    static bool IsStringField(TFieldType pType);
    static bool IsIntegerField(TFieldType pType);
    static bool IsDecimalField(TFieldType pType);
    static bool IsDateField(TFieldType pType);
    static QString GetDateMask(TField *pField);
};

class TfCns_Localizar : public TModal {
    Q_OBJECT
public:
    TfCns_Localizar(TComponent *pOwner, const QList<TFieldInfo> &pFields, const QString &pColunaSelecionada,
                    TStringFiltro pFiltro, bool pConsultaPaginada);
    const TResultLoc &Resultado() const { return FResultado; }
    TOnProximo OnProximo;

    TComboBox *CmbBox_FiltrarPor = nullptr;
    TComboBox *CmbBox_TextTipo = nullptr;
    TEdit *Ed_TextValorCampo = nullptr;
    TEdit *NumEd_IntValorCampo = nullptr;
    TEdit *MskEd_FiltroComMascara = nullptr;
    TLabel *Lbl_TextTipoFiltro = nullptr;
    TLabel *Lbl_AvisoPaginacao = nullptr;
    TButton *Btn_Localizar = nullptr;
    TButton *Btn_Proximo = nullptr;

    // The editors for the selected column; "Tipo do campo não mapeado!" for a type none serves.
    void CmbBox_FiltrarPorChange();
    void MontarResultado();

protected:
    void DoShow() override;

private:
    QList<TFieldInfo> FCampos;
    int FAtual = 0;
    QString FSetaColuna;
    TStringFiltro FSetaFiltro;
    bool FConsultaPaginada;
    TResultLoc FResultado;
};
