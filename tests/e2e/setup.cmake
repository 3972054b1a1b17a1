# The 101 runs of the game with each data file missing, truncated or garbage.
set(proofs "BrokenData.EachFileMissingTruncatedOrGarbage")
