#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "TAbsDefTabela.h"
#include "TBase.h"
#include "TPesquisasNomeadas.h"
#include "Variant.h"
#include "enums/TTipoLookup.h"

class TAbsDtSet;
class TAbsDtSrc;
class TAbsMemDataSet;
class TDataSet;
class TBaseSistema;

// What a table-bound entity asks of a dynamic-field child it owns
// (TBaseSistemaDinamica implements it).
class IBaseSistemaDinamica {
public:
    virtual ~IBaseSistemaDinamica() = default;
    virtual void Incluir() = 0;
    virtual void Editar() = 0;
    virtual void Excluir() = 0;
    virtual void Gravar() = 0;
    virtual void Cancelar() = 0;
    virtual void SendToDB() = 0;
    // The one-row data set of the values; null before it exists.
    virtual TDataSet *DataSetDinamico() const = 0;
};

using TBaseSistemaNotifyEvent = std::function<void(TBaseSistema *Sender)>;

// The base of every business entity bound to one table: its rows live in memory
// with their change states, are edited by the screen and posted in memory
// (Gravar), then written with the rows of its child entities in one transaction
// (SendToDB). Create descendants with TBase::Create so that CreateBefore,
// CreateDtSet and CreateAfter run.
class TBaseSistema : public TBase {
public:
    explicit TBaseSistema(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSistema() override;

    // Raises TExceptionErroInterno when the data set has no such field.
    TField *Campo(const QString &pFieldName) override;

    TAbsDefTabela &DefTabela() { return FDefTabela; }
    const TAbsDefTabela &DefTabela() const { return FDefTabela; }
    TAbsDtSet *DtSet() const { return FDtSet.get(); }
    TAbsDtSrc *DataSource() const { return FDtSrc.get(); }

    // Inside the save transaction: before the entity's own rows are written, and
    // after its and its children's rows were written, before the commit.
    TBaseSistemaNotifyEvent OnBeforeSendDB;
    TBaseSistemaNotifyEvent OnAfterSendDB;

    // A field-change handler descendants assign to the fields they watch.
    virtual void FieldOnChange(TField *Sender);
    // Hooks for defaults; the base never calls them.
    virtual void LoadDefault();
    virtual void LoadsDefault();
    // Nothing is loaded while the data set is in edit or insert state.
    virtual void LoadFromDB(const std::vector<Variant> &pKeyValue);
    virtual void LoadFromDBChildrens(const std::vector<Variant> &pKeyValue);
    // Commits once, at the top-level entity; on failure everything rolls back and
    // the rows of the tree are as before the call.
    virtual void SendToDB();

    void Incluir();
    void Editar();
    void Excluir();
    // Posts in memory, children first; writes nothing to the database.
    void Gravar();
    void Cancelar();

    QStringList CamposLoockups(const QString &pFieldName) const;
    void SetPrimaryKeys(const QStringList &pKeys);
    void ClearPrimaryKeys();
    void AddLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                   const QString &pFieldKey, const QString &pFieldResult, TFieldType pFieldResultType,
                   int pFieldResultSize, const QString &pCondicao = QString(), bool pRequired = false,
                   TTipoLookup pLookupType = TTipoLookup{});
    void RemoveLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                      const QString &pFieldKey, const QString &pFieldResult);
    void ClearLookups();
    // Completes the definition from the column facts of the table (appends).
    void LoadDefTabela();

    void SaveDtSetState();
    void RestoreDtSetState();
    void ClearDtSetState();

    // The owner is a TBaseSistema: the entity is a detail, never registered for edit.
    bool EhDetalhe() const;

    // The lookups a screen opens by name on this entity's fields (a button edit's
    // button or F5); they read the entity's current row.
    TPesquisasNomeadas &Pesquisas() { return FPesquisas; }
    const TPesquisasNomeadas &Pesquisas() const { return FPesquisas; }

    // The required-field check of the before-post rules: a field left empty
    // (null, blanks, zero) takes the focus to its control and refuses the post
    // with pMensagem.
    static void ExigirCampo(TField *pCampo, const QString &pMensagem);
    void ExigirCampo(const QString &pCampo, const QString &pMensagem);
    // Any other rule on a field: unless pValido, pCampo's control takes the focus
    // and the post is refused with pMensagem.
    static void ExigirCampo(bool pValido, TField *pCampo, const QString &pMensagem);

protected:
    void AfterConstruction() override;
    // The definition step: descendants call it first, then name table, keys, select.
    virtual void CreateBefore();
    // Creates the data source and the data set; descendants then add fields.
    virtual void CreateDtSet();
    // Completes the definition, builds statements and the data set; descendants
    // then hook their handlers.
    virtual void CreateAfter();

    TAbsDefTabela FDefTabela;
    std::unique_ptr<TAbsDtSet> FDtSet;
    std::unique_ptr<TAbsDtSrc> FDtSrc;
    std::unique_ptr<TAbsMemDataSet> FMemoryDados;

private:
    void Enviar();
    void LookupsAoDtSet();
    QString ChaveRegistro(Variant *pValor) const;
    void LiberarRegistro(const QString &pChave, const Variant &pValor);

    // The record this entity put in edit in the process's registry: an entity
    // destroyed before saving or cancelling gives it back.
    QString FChaveEmEdicao;
    Variant FValorEmEdicao;

    // The snapshot of DtSet during a save: every row with its values and row state.
    struct TFoto {
        bool Existe = false;
        std::vector<std::vector<Variant>> Linhas;
        int RecNo = 0;
    };
    TFoto FStream;
    TPesquisasNomeadas FPesquisas;
};
