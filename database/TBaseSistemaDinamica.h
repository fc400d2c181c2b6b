#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <map>
#include <vector>

#include "TBaseSistema.h"
#include "Variant.h"
#include "enums/TCampoAdicionalLargura.h"
#include "enums/TRelDinamicoTipoLkp.h"

class TAbsQuery;
class TDtSetTemp;
class TAbsDtSrc;
class TDataSet;
class TField;

// One user-defined field: its identifier (also its column name), label, type
// code and the rules for requirement, default and width. Owned by the
// extra-fields form when there is one, else by the entity.
class TConfigDinamica : public QObject {
public:
    explicit TConfigDinamica(QObject *AOwner = nullptr) : QObject(AOwner) {}

    QString FUUID;
    QString FUUID_Lookup;   // extra description column some descendants add
    QString FDescricao;     // the label every validation message shows
    QString FEnumerado;
    int FTipo = 0;
    Variant FObrigatorio = Variant::Null();  // null: not configured; 0, 1, 2
    int FLargura = 150;
    TCampoAdicionalLargura FLarguraTipo = TOsCmpAdLrg_Pixel;
    TRelDinamicoTipoLkp FLookupTipo{};
    Variant FValorPadrao = Variant::Null();  // null: not configured; 0 empty, 1 type's default
    // The controls the form creates for the field.
    QPointer<QObject> FLabel, FComponent, FComponentB, FComponentC, FComponentD, FFile;
    TDataSet *FVinculo = nullptr;
};

// Fields users add to a kind of record without touching the schema: their
// definitions are rows of a definition table, their values rows of a key/value
// table. The entity shows them as one row with a column per field, bound to its
// master entity (the owner), and writes one value row per field when the master
// is saved. A descendant names the tables, columns and texts in CreateBefore;
// create it with TBase::Create and the master as owner.
class TBaseSistemaDinamica : public TBase, public IBaseSistemaDinamica {
public:
    explicit TBaseSistemaDinamica(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr,
                                  QObject *pFormCamposAdicionais = nullptr);
    ~TBaseSistemaDinamica() override;

    const std::vector<TConfigDinamica *> &Config() const { return FConfig; }
    TDtSetTemp *DtSet() const { return FDtSet.get(); }
    TAbsDtSrc *DtSrc() const { return FDtSrc.get(); }
    TDataSet *DataSetDinamico() const override;

    void LoadFromDB(const std::vector<Variant> &pKeyValue);
    void Incluir() override;
    void Editar() override;
    void Excluir() override;
    // Posts, gives empty fields their defaults and checks every field in order.
    void Gravar() override;
    void Cancelar() override;
    void SendToDB() override;
    bool IsEmpty() const { return FConfig.empty(); }
    // Case-sensitive; null when none.
    TConfigDinamica *GetConfigPorUUID(const QString &pUUID) const;

    // The value row a column was loaded from (its "ID"); 0 when none.
    qint64 IdValor(const QString &pUUID) const;

protected:
    void AfterConstruction() override;
    virtual std::vector<TConfigDinamica *> CarregarConfig();
    virtual void CreateBefore() {}
    virtual void CreateFieldDefs();
    virtual void CreateAfter();

    QPointer<QObject> FFormCamposAdicionais;
    std::vector<TConfigDinamica *> FConfig;
    std::unique_ptr<TDtSetTemp> FDtSet;
    std::unique_ptr<TAbsDtSrc> FDtSrc;
    std::unique_ptr<TAbsQuery> FQuery;
    std::unique_ptr<TAbsQuery> FQueryAux;
    std::vector<Variant> FKeyValues;
    QString FTable;
    QString FGenerator;
    QString FFieldKeyMaster;
    QString FFieldKeyDetail;
    QString FSQL_Campos;
    QString FSQL_Valores;
    QString FValue_UUID, FValue_Campo, FValue_Valor, FValue_Blob;
    QString FField_UUID, FField_Descricao, FField_Enumerado, FField_Tipo, FField_Obrigatorio, FField_Largura,
        FField_LarguraTipo, FField_CadastroTipo, FField_ValorPadrao;
    bool FValidaObrigatorio = true;

private:
    // What a value row held when it was read (or last written here): a save
    // changes it only where it still holds that.
    struct TValorGravado {
        bool ValorNulo = true;
        QString Valor;
        bool BlobNulo = true;
        QByteArray Blob;
        bool operator==(const TValorGravado &) const = default;
    };
    std::map<QString, TValorGravado> FGravados;  // by field identifier
    TValorGravado ValorAGravar(const TConfigDinamica *pConfig) const;
    void Enviar();

    void AplicarPadrao(const TConfigDinamica *pConfig, bool pNaGravacao);
    void ValidarCampo(const TConfigDinamica *pConfig);
    // pTodos, when given, goes to every parameter.
    void AbrirValores(const std::vector<Variant> &pValores, const Variant *pTodos = nullptr);
    void ConverterImagem(TField *Sender);
    void LiberarConfig();
};
