#pragma once
#include <QString>
#include <functional>

#include "TBaseSistema.h"

class TField;

// The print parameters of one company: its PARAMETROS_IMPRESSO row (key
// FK_EMPRESA, written by the caller), with the names its keys point at, the
// defaults of a new row, the texts of its coded, flag and secret columns and the
// checks before a post (skipped while Valida is false). Secrets are kept
// enciphered under the installation's credentials key and shown in clear.
class TCfg_ParametroImpresso : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    bool Valida() const { return FValida; }
    void SetValida(bool pValue) { FValida = pValue; }

    // The picture file into LOGO, compressed; a JPEG file into the blob column pField.
    void CarregaImagemLogo(const QString &pPath);
    void CarregaImagem(const QString &pPath, const QString &pField);
    // Edits a company copy of the dynamic layout in pFieldName and keeps the copy's ID there.
    void EditarLayoutDinamico(const QString &pFieldName);
    // Puts the original layout back in pFieldName and deletes the copy.
    void ReverterLayoutCustom(const QString &pFieldName);
    // Asks for the default payment term and type the company's row lacks and saves
    // them; each pick returns 0 when the operator chose nothing.
    using TEscolha = std::function<qint32()>;
    void SetFaturaPrazoTipoPgtoDefault(qint32 pEmpresa, const TEscolha &pPrazo, const TEscolha &pTipoPagamento);

    void SendToDB() override;
    void FieldOnChange(TField *Sender) override;

    // An NF-e of the company already stored with a number above the typed
    // NOTA_FISCAL_ULTIMO_NUMERO in its series.
    bool ExisteNotaAcimaDoUltimoNumero();

    // The copies of customised dynamic layouts come from the report designer: given
    // the layout in the column, it returns the ID to keep there (the copy edited),
    // or an empty value when the operator chose none. Unset until the designer lands.
    using TEditorLayoutDinamico = std::function<Variant(TCfg_ParametroImpresso *pParametro, const Variant &pLayout)>;
    static TEditorLayoutDinamico &EditorLayoutDinamico();

    // The clear text of a stored secret of pColuna (an older value too); empty when it cannot be read.
    static QString LerSegredo(const QString &pColuna, const QString &pArmazenado);
    // The lookup (result) columns, in the order they were registered.
    static QStringList ColunasLookup();

protected:
    void CreateBefore() override;
    void CreateAfter() override;

    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    void DataSetBeforePost();
    void DataSetNewRecord();
    bool Operando() const;
    QString UFDaEmpresa();

    bool FValida = true;
};
