#pragma once
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include "TAbsDefTabela.h"
#include "TDtSetTemp.h"

class TAbsQuery;
class TAbsDtSet;
class TAbsDataBase;

using TSendRegEvent = std::function<void(TAbsDtSet *Sender, TRegStatus pRegstatus)>;
using TNotifyDtSetEvent = std::function<void(TAbsDtSet *Sender)>;
// The master entity's value of a field, for detail rows; false when there is no
// master or it has no such field.
using TChaveMestreEvent = std::function<bool(const QString &pCampo, Variant &pValor)>;

// The record set behind every entity: one table, its defaults and automatic
// lookups, the rows of one key, and exactly its changes sent back.
//
// Several workstations share the database, so a send never overwrites what it
// did not see: a row keeps the values it was loaded with from its first edit on
// (the hidden column RegSt_Original), an update writes only the columns that
// changed and applies only where the row still holds their loaded values, a
// delete only where the row is still as loaded, and a statement that touches no
// row fails the whole send with TExceptionConflitoGravacao.
class TAbsDtSet : public TDtSetTemp {
public:
    static constexpr const char *CampoRegStOriginal = "RegSt_Original";

    explicit TAbsDtSet(TComponent *AOwner = nullptr);
    ~TAbsDtSet() override;

    void CreateDataSet(const TAbsDefTabela &pDefTabela);
    void LoadOfDB(const std::vector<Variant> &pKeyValue) override;
    void ReLoadOfDB(const std::vector<Variant> &pKeyValue, const QString &pKeyLocation,
                    const QStringList *pSQlFieldReplace = nullptr);
    void ReloadSQLSelect(const QString &pSQL);
    // After a failure the rows, their values and their status are as before the call.
    void SendToDB();
    void FieldOnChangeDefault(TField *Sender);
    int GetCasasDecimais(const QString &pFieldName) override;

    const TAbsDefTabela &DefTabela() const { return FDefTabela; }
    // The lookups an entity changed after the data set was made (a kind that looks up elsewhere).
    void SetFieldLookups(const std::vector<TAbsLookups> &pLookups) { FDefTabela.FieldLookups = pLookups; }
    // The current row came from the database and was edited or deleted since:
    // it carries the values it was loaded with.
    bool TemOriginal() const;
    // The loaded value of a table column of the current row (Null when null, or
    // when the row has no original); for tests and for screens that show both.
    Variant ValorOriginal(const QString &pFieldName) const;

    TSendRegEvent OnAfterSendReg;
    // Another name for OnAfterSendReg.
    TSendRegEvent &OnSendReg = OnAfterSendReg;
    TSendRegEvent OnBeforeSendReg;
    TNotifyDtSetEvent OnBeforeCreateFields;
    // Set by the entity layer: where a detail takes its master's key.
    TChaveMestreEvent OnGetChaveMestre;

protected:
    void DoOnNewRecord() override;   // the defaults; the bulk path runs it too
    // A loaded row entering its first edit (or delete) keeps its values.
    void DoAfterEdit() override;
    const std::type_info &TipoCargaDireta() const override { return typeid(TAbsDtSet); }

private:
    using TDtSetTemp::CreateDataSet;
    TAbsDataBase *BaseDaDefinicao() const;
    void LiberarStatements();
    // A failed load or send leaves no row half-edited.
    void CancelarLinhaAberta();
    TAbsQuery *Statement(std::unique_ptr<TAbsQuery> &pQuery, const QString &pSQL);
    void AtribuirChaves(TAbsQuery *pQuery, const std::vector<Variant> &pKeyValue);
    // Appends or updates the current row from the open select, column by column.
    void CopiarLinha(TAbsQuery *pQuery, const std::vector<std::pair<int, TField *>> &pMapa);
    std::vector<std::pair<int, TField *>> MapaColunas(TAbsQuery *pQuery) const;
    void Enviar();
    // The table columns of the current row, in the form RegSt_Original keeps.
    QByteArray CodificarOriginal() const;
    std::vector<TValorCampo> DecodificarOriginal() const;
    void DefinirCamposTabela(const QStringList &pColunasDaTabela);
    // The checked statements: one update per set of changed columns, one delete.
    TAbsQuery *ComandoAtualizar(const std::vector<int> &pMudadas);
    TAbsQuery *ComandoExcluir();

    TAbsDefTabela FDefTabela;
    std::unique_ptr<TAbsQuery> FQr_Select;
    std::unique_ptr<TAbsQuery> FQr_Insert;
    std::unique_ptr<TAbsQuery> FQr_Update;
    std::unique_ptr<TAbsQuery> FQr_Delete;
    // Defaults of a new row, computed once per structure.
    std::vector<std::pair<TField *, Variant>> FPadroes;

    // The stored columns of the table, in order, and which of them are the key.
    std::vector<TField *> FCamposTabela;
    std::vector<int> FChaves;
    TField *FCampoOriginal = nullptr;
    // The definition's statements are the ones built from it, so the checked
    // statements may stand in for them; a text of the descendant's own runs as written.
    bool FAtualizacaoVerificada = false;
    bool FExclusaoVerificada = false;
    std::map<QString, std::unique_ptr<TAbsQuery>> FQr_Atualizar;
    std::unique_ptr<TAbsQuery> FQr_Excluir;
};
