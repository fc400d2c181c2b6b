SET TERM ^ ;

/* The accounts are registered on a screen now: its keys come from GEN_CONTA_CORRENTE,
   started past every account a database already holds (rows written before the
   screen existed did not always move it). */
EXECUTE BLOCK AS
DECLARE VARIABLE M BIGINT;
BEGIN
    EXECUTE PROCEDURE SP_CRIA_SEQUENCIA('GEN_CONTA_CORRENTE');
    SELECT COALESCE(MAX(ID), 0) FROM CONTA_CORRENTE INTO :M;
    IF (M > GEN_ID(GEN_CONTA_CORRENTE, 0)) THEN
        EXECUTE STATEMENT 'ALTER SEQUENCE GEN_CONTA_CORRENTE RESTART WITH ' || M;
END^

SET TERM ; ^
