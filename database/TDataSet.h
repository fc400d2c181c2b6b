#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "IDataSetAcesso.h"
#include "TComponent.h"
#include "TField.h"
#include "Variant.h"

class QIODevice;
class TDataSource;
class TDataSetFiltro;

// Delphi's ordinals.
enum TDataSetState {
    dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter, dsNewValue,
    dsOldValue, dsCurValue, dsBlockRead, dsInternalCalc, dsOpening
};

// What a data set tells its data sources.
enum TDataEvent {
    deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange, deUpdateRecord,
    deUpdateState, deCheckBrowseMode, dePropertyChange, deFieldListChange, deFocusControl,
    deParentScroll, deConnectChange, deReconcileError, deDisabledStateChange
};

enum TLocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
using TLocateOptions = int;
enum TFilterOption { foCaseInsensitive = 0x1, foNoPartialCompare = 0x2 };
using TFilterOptions = int;
enum TIndexOption { ixPrimary = 0x1, ixUnique = 0x2, ixDescending = 0x4, ixCaseInsensitive = 0x8 };
using TIndexOptions = int;

// A row's identity; stays valid while the row exists. 0 is no bookmark.
using TBookmark = quint64;

using TDataSetNotifyEvent = std::function<void(TDataSet *DataSet)>;

// What the last change did to the visible rows, so a grid moves one row instead
// of starting over. De and Para are 0-based visible positions.
enum TTipoMudancaVisao { mvGeral, mvAlterada, mvInserida, mvRemovida, mvMovida };
struct TMudancaVisao {
    TTipoMudancaVisao Tipo = mvGeral;
    int De = -1;    // the row before the change (Alterada, Removida, Movida)
    int Para = -1;  // the row after it (Alterada, Inserida, Movida)
};
using TFilterRecordEvent = std::function<void(TDataSet *DataSet, bool &Accept)>;

// A named sort order. Fields and DescFields are lists separated by ';'.
struct TIndexDef {
    QString Name;
    QString Fields;
    QString DescFields;      // fields sorted descending
    QString CaseInsFields;   // text fields compared ignoring case
    TIndexOptions Options = 0;
};

class TIndexDefs {
public:
    int Count() const { return int(FItems.size()); }
    TIndexDef &Items(int pIndex) { return FItems.at(pIndex); }
    const TIndexDef &Items(int pIndex) const { return FItems.at(pIndex); }
    int IndexOf(const QString &pName) const;   // ignoring case; -1 when absent
    TIndexDef *Find(const QString &pName);     // nullptr when absent
    TIndexDef &Add(const QString &pName, const QString &pFields, TIndexOptions pOptions = 0,
                   const QString &pDescFields = QString());
    void Delete(int pIndex) { FItems.erase(FItems.begin() + pIndex); }
    void Clear() { FItems.clear(); }

private:
    std::vector<TIndexDef> FItems;
};

// The in-memory data-set engine every record set of the system stands on: fields
// from field definitions, rows kept compactly in memory (one byte buffer a row),
// the states and events of the VCL data set in Delphi's order, bookmarks,
// Locate, named indexes, filter expressions and streaming.
class TDataSet : public TComponent, public IDataSetAcesso {
public:
    explicit TDataSet(TComponent *AOwner = nullptr);
    ~TDataSet() override;

    // Structure.
    TFieldDefs &FieldDefs() { return FFieldDefs; }
    const TFieldDefs &FieldDefs() const { return FFieldDefs; }
    TFields &Fields() { return FFields; }
    TField *FieldByName(const QString &pName) const;  // raises "Field 'X' not found"
    TField *FindField(const QString &pName) const;    // ignoring case; nullptr when absent
    TField *FieldByNumber(int pFieldNo) const;        // 1-based, nullptr when absent
    QStringList FieldNames() const;
    Variant FieldValues(const QString &pName) const { return FieldByName(pName)->AsVariant(); }
    void SetFieldValues(const QString &pName, const Variant &pValue) { FieldByName(pName)->SetAsVariant(pValue); }

    // Life cycle. CreateDataSet builds the fields from the definitions and opens
    // an empty table; Close drops the rows (a memory table has nowhere else to keep them).
    virtual void CreateDataSet();
    void Open();
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool pValue) { pValue ? Open() : Close(); }
    TDataSetState State() const { return FState; }
    // Removes every row, in any filter, and stays open.
    virtual void EmptyDataSet();

    // Navigation over the visible rows (filter and index applied).
    void First() override;
    void Last() override;
    void Next() override;
    void Prior();
    int MoveBy(int pDistance);
    bool Eof() const override { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty() const;
    int RecordCount() const;   // visible rows
    int RecNo() const;         // 1-based; 0 when empty or while inserting a new row
    void SetRecNo(int pValue);

    TBookmark GetBookmark() const;
    TBookmark Bookmark() const { return GetBookmark(); }
    void GotoBookmark(TBookmark pBookmark);  // raises "Record not found" when the row is gone
    bool BookmarkValid(TBookmark pBookmark) const;
    void SetBookmark(TBookmark pBookmark) { GotoBookmark(pBookmark); }
    void FreeBookmark(TBookmark) {}
    int CompareBookmarks(TBookmark pA, TBookmark pB) const;

    // pKeyFields separated by ';'; several values go in a VarArrayOf.
    bool Locate(const QString &pKeyFields, const Variant &pKeyValues, TLocateOptions pOptions = 0);
    Variant Lookup(const QString &pKeyFields, const Variant &pKeyValues, const QString &pResultFields);

    // Editing.
    void Append();
    void Insert() override;
    void Edit();
    void Post() override;
    void Cancel();
    void Delete();
    void CheckBrowseMode();
    bool Modified() const { return FModified; }
    bool CanModify() const { return Active() && !FReadOnly; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool pValue) { FReadOnly = pValue; }
    void AppendRecord(std::initializer_list<Variant> pValues);
    void ClearFields();
    // Re-reads the current row (nothing cached here); kept for callers.
    void Refresh();

    // Bulk appending, the loaders' fast path: each row is built in the edit
    // buffer and stored at once; the filter, the order and the cursor follow once
    // at the end. Offered only while controls are disabled and no one watches rows
    // one by one (insert, post and scroll events, listeners of subclasses);
    // OnNewRecord, the field events and the field checks still run for each row.
    bool PodeCarregarDireto() const;
    void IniciarCargaDireta();     // raises when PodeCarregarDireto() is false
    void NovaLinhaDireta();
    void GravarLinhaDireta();      // required fields checked as Post does
    void CancelarLinhaDireta();
    void TerminarCargaDireta();    // back to browse, on the last stored row
    bool EmCargaDireta() const { return FCargaDireta; }
    // Whether the fields' MinValue and MaxValue hold now: rows read from the database or
    // copied back are taken as stored.
    virtual bool ConfereLimites() const { return !FCargaDireta; }

    // Bound controls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // Filtering: an expression of the filter language (comparisons, AND/OR/NOT,
    // LIKE, IN, IS [NOT] NULL, UPPER/LOWER/TRIM, parentheses) plus OnFilterRecord.
    QString Filter() const { return FFilter; }
    void SetFilter(const QString &pValue);   // a text that does not parse raises EDatabaseError
    bool Filtered() const { return FFiltered; }
    virtual void SetFiltered(bool pValue);
    TFilterOptions FilterOptions() const { return FFilterOptions; }
    void SetFilterOptions(TFilterOptions pValue);
    // Re-applies the filter and the sort to every row (after OnFilterRecord's rule changed).
    void Resync();

    // Indexes.
    TIndexDefs &IndexDefs() { return FIndexDefs; }
    void AddIndex(const QString &pName, const QString &pFields, TIndexOptions pOptions = 0,
                  const QString &pDescFields = QString(), const QString &pCaseInsFields = QString());
    void DeleteIndex(const QString &pName);
    QString IndexName() const { return FIndexName; }
    void SetIndexName(const QString &pValue);      // "" for the natural order
    // FireDAC's form: "A;B:D" (":D" descending, ":N" ignoring case, ":DN" both).
    QString IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString &pValue);
    // The fields of the current order, in order; empty in the natural order.
    QStringList IndexFieldList() const;

    // Streaming: definitions and every row (also filtered ones), in our own format.
    void SaveToStream(QIODevice &pStream) const;
    void LoadFromStream(QIODevice &pStream);   // opens the data set with what was saved
    QByteArray SaveToBytes() const;
    void LoadFromBytes(const QByteArray &pBytes);
    void SaveToFile(const QString &pFileName) const;
    void LoadFromFile(const QString &pFileName);
    // Copies structure and rows of another data set (its visible rows, its order).
    void CopyDataSet(TDataSet &pOrigem, bool pStructure = true);

    // Data sources bound to this data set (they register themselves).
    void AddDataSource(TDataSource *pSource);
    void RemoveDataSource(TDataSource *pSource);

    // Events, in Delphi's order around each operation.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord;
    TFilterRecordEvent OnFilterRecord;

    // IDataSetAcesso, for the JSON helpers.
    int FieldCount() const override { return FFields.Count(); }
    QString FieldName(int pIndex) const override;
    TFieldType FieldDataType(int pIndex) const override;
    bool FieldIsNull(int pIndex) const override;
    QString FieldAsString(int pIndex) const override;
    int FieldAsInteger(int pIndex) const override;
    TDateTime FieldAsDateTime(int pIndex) const override;
    void SetFieldAsFloat(const QString &pNome, double pValor) override;
    void SetFieldAsBoolean(const QString &pNome, bool pValor) override;
    void SetFieldAsString(const QString &pNome, const QString &pValor) override;
    void SetFieldValue(const QString &pNome, const Variant &pValor) override;
    void SetFieldNull(const QString &pNome) override;

    // Reading a visible row without moving the cursor (grids, exports). pRow is
    // 0-based in the visible order; the row being edited shows its pending values.
    Variant ValueAt(int pRow, int pField) const;
    QString DisplayTextAt(int pRow, int pField) const;
    QString TextAt(int pRow, int pField) const;  // the edit text
    // Makes a visible row current (0-based), with the scroll events.
    void GotoRow(int pRow) { SetRecNo(pRow + 1); }
    // The bookmark of a visible row (0-based); 0 when there is none.
    TBookmark BookmarkAt(int pRow) const;
    // Where grids show the row being inserted (0-based, among the visible rows);
    // -1 outside the insert state.
    int LinhaInsercao() const;
    // Each change of the visible rows bumps the version; a listener that saw
    // the previous one can follow the last change alone.
    quint64 VersaoVisao() const { return FVersaoVisao; }
    const TMudancaVisao &UltimaMudancaVisao() const { return FMudancaVisao; }
    // Bytes taken by the stored rows, for the memory figures.
    qint64 MemoriaRegistros() const;

protected:
    // The Do* steps run the matching event; subclasses add rules around them.
    virtual void DoBeforeOpen();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoAfterClose();
    virtual void DoBeforeInsert();
    virtual void DoAfterInsert();
    virtual void DoBeforeEdit();
    virtual void DoAfterEdit();
    virtual void DoBeforePost();
    virtual void DoAfterPost();
    virtual void DoBeforeCancel();
    virtual void DoAfterCancel();
    virtual void DoBeforeDelete();
    virtual void DoAfterDelete();
    virtual void DoBeforeScroll();
    virtual void DoAfterScroll();
    virtual void DoOnNewRecord();
    // The class whose per-row overrides have been checked against the bulk path:
    // a subclass that overrides a Do* step returns its own type only once the
    // step is known to need nothing per row (or EventosPorLinha says so).
    virtual const std::type_info &TipoCargaDireta() const { return typeid(TDataSet); }
    virtual bool EventosPorLinha() const;
    // Removes the current row; a subclass may flag it instead.
    virtual void InternalDelete();
    // After SetFiltered/SetFilter changed the visible rows.
    virtual void DoFilterChanged() {}
    // Where the engine reports to its data sources.
    void DataEvent(TDataEvent pEvent, TField *pField = nullptr);
    [[noreturn]] void DatabaseError(const QString &pMensagem) const;
    void CheckActive() const;
    // A field's value in the row the last Post stored (which may have left the
    // visible rows); Null when there is none.
    Variant ValorUltimoGravado(const TField *pField) const;

private:
    friend class TField;
    friend class TDataSetFiltro;
    void IniciarInclusao(bool pNoFim);
    QString TextoNaLinha(int pRow, int pField, bool pDisplay) const;
    struct TRegistro;
    struct TCampoLayout;
    struct TOrdemCampo { int campo; bool desc; bool semCaixa; };

    // Values of the current row (the edit buffer while editing or inserting).
    const TValorCampo &ValorCampo(int pField) const;
    Variant ValorAntigo(int pField) const;
    void GravarValor(int pField, TValorCampo &&pValor);

    // Row buffers.
    void LerDoRegistro(const TRegistro *pReg, int pField, TValorCampo &pValor) const;
    bool NuloNoRegistro(const TRegistro *pReg, int pField) const;
    TRegistro *Codificar(const std::vector<TValorCampo> &pValores, quint64 pId) const;
    void LiberarRegistros();
    void CriarCampos();

    // The visible order.
    void Reconstruir(TRegistro *pManter);
    // Sorts FVisao by FOrdem (stable: ties keep the natural order).
    void OrdenarVisao(std::vector<TRegistro *> &pLinhas) const;
    bool Aceita(const TRegistro *pReg) const;
    int ComparaRegistros(const TRegistro *pA, const TRegistro *pB) const;
    int ComparaCampo(const TRegistro *pA, const TRegistro *pB, const TOrdemCampo &pOrdem) const;
    void TirarDaVisao(TRegistro *pReg);
    int PorNaVisao(TRegistro *pReg, int pPosNatural);  // its visible position, -1 when hidden
    std::vector<TRegistro *>::iterator LugarNatural(TRegistro *pReg, int pPosVisao);
    void DefinirOrdem(std::vector<TOrdemCampo> pOrdem);
    TRegistro *Atual() const;
    void CursorApos(int pPos);
    void LimparEdicao();
    void CheckRequiredFields();
    bool Confere(const TRegistro *pReg, const std::vector<TField *> &pCampos,
                 const std::vector<Variant> &pValores, TLocateOptions pOptions) const;
    int Localizar(const std::vector<TField *> &pCampos, const std::vector<Variant> &pValores,
                  TLocateOptions pOptions) const;
    void AbrirCom(std::vector<TRegistro *> pRegistros);
    std::vector<TOrdemCampo> OrdemDeCampos(const QString &pCampos, bool pDesc, const QString &pDescFields,
                                           bool pSemCaixa, const QString &pSemCaixaFields) const;
    void AplicarIndiceAtual();
    int IndiceVisao(const TRegistro *pReg) const;
    int PosicaoDoBookmark(TBookmark pBookmark) const;  // -1 when not visible
    void MudarEstado(TDataSetState pEstado);
    void MudouVisao(TTipoMudancaVisao pTipo, int pDe = -1, int pPara = -1);

    TFieldDefs FFieldDefs;
    TFields FFields;
    TIndexDefs FIndexDefs;
    std::vector<TCampoLayout> FLayout;
    int FTamanhoFixo = 0;

    std::vector<TRegistro *> FRegistros;   // every row, natural order; owned
    std::vector<TRegistro *> FVisao;       // visible rows, in the current order
    quint64 FProximoId = 1;
    int FAtual = -1;                       // index in FVisao; -1 when empty
    bool FEof = true;
    bool FBof = true;

    TDataSetState FState = dsInactive;
    std::vector<TValorCampo> FEdicao;      // pending values while editing or inserting
    mutable TValorCampo FLido;             // the last value read from a row buffer
    mutable const TRegistro *FLeituraForcada = nullptr;
    const TRegistro *FUltimoGravado = nullptr;  // filters and grids read other rows
    int FPosInsercao = 0;                  // visible position of a row being inserted
    bool FAppend = false;
    bool FModified = false;
    bool FReadOnly = false;

    QString FFilter;
    bool FFiltered = false;
    TFilterOptions FFilterOptions = 0;
    std::unique_ptr<TDataSetFiltro> FFiltro;

    QString FIndexName;
    QString FIndexFieldNames;
    std::vector<TOrdemCampo> FOrdem;       // the current sort; empty: natural order

    bool FCargaDireta = false;
    size_t FInicioCarga = 0;               // first row of the bulk load in FRegistros
    int FDisableCount = 0;
    TDataSetState FDisableState = dsInactive;
    std::vector<TDataSource *> FDataSources;
    quint64 FVersaoVisao = 0;
    TMudancaVisao FMudancaVisao;
};
