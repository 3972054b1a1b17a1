# The autopilot's level proofs: every shipped level with five seeds.
set(proofs "*")
