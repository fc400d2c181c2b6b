#pragma once
#include "DateUtils.h"
#include <QString>

// Per-field helpers of the text generator and reader, and the UTC offset that fiscal
// date-times carry.

// The 27 state codes, 90 and 91.
bool ValidarCodigoUFAux(int ACodigo);
// 90 and 91 give "DF"; an unknown code gives "".
QString CodigoUFParaSiglaAux(int ACodigo);

// Text made safe for an XML value: accents removed on request, Windows-1252 only, XML
// escapes, repeated spaces folded, line breaks turned into AQuebraLinha, ends trimmed.
QString FiltrarTextoXML(bool ARetirarEspacos, const QString &ATexto, bool ARetirarAcentos,
                        bool ASubstituirQuebras, const QString &AQuebraLinha);

bool CNPJValidoAux(const QString &ACNPJ);
bool CPFValidoAux(const QString &ACPF);
// False for the empty text.
bool TextoSoDigitos(const QString &ATexto);
// 1-based position of ASubstr in ATexto at or after AInicio; 0 when absent or empty.
int PosAPartirDe(const QString &ASubstr, const QString &ATexto, int AInicio);

enum TTimeZoneModoDeteccao : int { tzSistema, tzPCN, tzManual };

// How the UTC offset of documents is found. TimeZoneStr is empty unless the mode is tzManual.
class TTimeZoneConf {
public:
    TTimeZoneConf() = default;
    virtual ~TTimeZoneConf() = default;

    // Copies the stored values as they are, without the checks of the setters; a null
    // source is ignored.
    void Assign(const TTimeZoneConf *ASource);

    TTimeZoneModoDeteccao ModoDeteccao() const { return FModoDeteccao; }
    void SetModoDeteccao(TTimeZoneModoDeteccao AValue);
    QString TimeZoneStr() const { return FTimeZoneStr; }
    // In tzManual a value other than "+hh:mm"/"-hh:mm" raises Exception; blank takes the system's.
    void SetTimeZoneStr(const QString &AValue);

private:
    TTimeZoneModoDeteccao FModoDeteccao = tzSistema;
    QString FTimeZoneStr;
};

// The process-wide settings used by FusoHorarioConfigurado; created on first use, unlocked.
TTimeZoneConf &TimeZoneConfPadrao();

// The machine's current offset, "-03:00".
QString FusoHorarioSistema();
QString FusoHorarioConfigurado(const QString &AUF, TDateTime ADataHora);
QString FusoHorarioPorUF(const QString &AUF, TDateTime ADataHora);
bool HorarioDeVerao(const QString &AUF, TDateTime ADataHora);
// The offset an ISO date-time text ends with, "-02:00"; "Z" gives "+00:00"; none gives "".
QString FusoHorarioDoTexto(const QString &ADataHora);

// The offset a date-time carried in a document read, so that writing it again keeps its
// instant; it counts only while the date-time still holds the value read with it.
struct TFusoLido {
    TDateTime Valor = 0;
    QString Fuso;
    QString Para(TDateTime AValor) const { return AValor == Valor ? Fuso : QString(); }
};
// 0 for the years without daylight-saving time (from 2019 on, and ends after 2019).
TDateTime InicioHorarioDeVerao(int AAno);
TDateTime FimHorarioDeVerao(int AAno);
TDateTime PrimeiroDomingo(int AAno, int AMes);
TDateTime TerceiroDomingo(int AAno, int AMes);
TDateTime DataCarnaval(int AAno);
TDateTime DataPascoa(int AAno);
